#include "core/LanguageMatch.h"

namespace {
QString languageOf(const QString& name)
{
    return name.section(u'_', 0, 0);
}
} // namespace

std::optional<QString> LanguageMatch::best(const QLocale& locale, const QStringList& available)
{
    const QString name = locale.name();
    const QString language = languageOf(name);
    if (available.contains(name))
        return name;
    if (available.contains(language))
        return language;
    for (const QString& candidate : available)
        if (languageOf(candidate) == language)
            return candidate;
    return std::nullopt;
}
