#include "core/SearchTexts.h"

QList<SearchTexts::Text> SearchTexts::of(const Tobble& tobble)
{
    const QString set = tobble.name().section(u'-', 0, 0);
    const QString rest = tobble.name().section(u'-', 1);
    return {
        {tobble.localizedDescription, Field::description},
        {rest, Field::name},
        {set, Field::set},
    };
}
