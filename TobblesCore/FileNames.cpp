#include "core/FileNames.h"

#include <algorithm>

bool FileNames::isPlainComponent(const QString& name)
{
    constexpr qsizetype maxBytes = 200;
    if (name.isEmpty() || name == u"." || name == u".." || name.toUtf8().size() > maxBytes)
        return false;
    return std::ranges::none_of(
        name, [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; });
}
