#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

// Which of the languages we have text in ("de", "pt_BR", …) suits a person's locale: its language
// and region, else its language alone (de for de_AT), else its language in another region (pt_BR
// for pt_PT). None means English, the language everything is written in first.
namespace LanguageMatch {
std::optional<QString> best(const QLocale& locale, const QStringList& available);
} // namespace LanguageMatch
