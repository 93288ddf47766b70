/*
 * Translates tobble descriptions through per-language QTranslator files found in one folder. The
 * constructor lists the languages from the file names once. translated() picks the best listed
 * language for a locale, loads that file lazily under the mutex and keeps it. It then translates
 * the design and tone parts separately and joins them with the translated joining pattern. Any
 * untranslated piece makes the whole text fall back to English.
 */
#include "core/TobbleDescriptions.h"

#include "core/Bundle.h"
#include "core/LanguageMatch.h"
#include "core/Logger.h"
#include "core/SkinTones.h"

#include <QDir>
#include <QTranslator>

namespace {

constexpr auto filePrefix = "descriptions_";
constexpr auto fileSuffix = ".qm";

// The languages of the translation files in the folder, by file name.
QStringList languagesIn(const QString& folder)
{
    const QString prefix = QLatin1StringView(filePrefix);
    const QString suffix = QLatin1StringView(fileSuffix);
    QStringList languages;
    // For example, "descriptions_pt_BR.qm" minus the 13-character prefix and the 3-character
    // suffix gives "pt_BR"; the list is sorted by file name.
    for (const QString& file : QDir(folder).entryList({prefix + u'*' + suffix}, QDir::Files, QDir::Name))
        languages.append(file.mid(prefix.size()).chopped(suffix.size()));
    return languages;
}

SharedSlot<TobbleDescriptions>& slot()
{
    // Built on first use from the bundle's "descriptions" folder, whose file list is read then and
    // not again.
    static SharedSlot<TobbleDescriptions> shared([] {
        return std::make_unique<TobbleDescriptions>(QDir(Bundle::root()).filePath(QStringLiteral("descriptions")));
    });
    return shared;
}

} // namespace

TobbleDescriptions::TobbleDescriptions(const QString& folder)
    : m_folder(folder)
    , m_languages(languagesIn(folder))
{
}

TobbleDescriptions::~TobbleDescriptions() = default;

TobbleDescriptions& TobbleDescriptions::shared()
{
    return slot().get();
}

QString TobbleDescriptions::of(const Tobble& tobble, const QLocale& locale)
{
    return shared().translated(tobble.localizedDescription, locale);
}

TobbleDescriptions::Parts TobbleDescriptions::parts(const QString& english)
{
    for (const SkinTones::Option& option : SkinTones::options()) {
        const QString words = QLatin1StringView(option.words);
        // For "waving, medium skin tone" with tone words "medium skin tone", this gives design
        // "waving"; the +2 drops the comma and space. The first matching option wins, and options
        // with empty words are skipped so they never match.
        if (!words.isEmpty() && english.endsWith(u", " + words))
            return {english.chopped(words.size() + 2), words};
    }
    return {english, QString()};
}

QString TobbleDescriptions::translated(const QString& english, const QLocale& locale)
{
    const QTranslator* translations = translator(locale);
    if (!translations)
        return english;
    const auto [designWords, toneWords] = parts(english);
    const QString design = translations->translate(designContext, designWords.toUtf8().constData());
    if (design.isEmpty() || toneWords.isEmpty())
        return design.isEmpty() ? english : design;
    const QString tone = translations->translate(toneContext, toneWords.toUtf8().constData());
    const QString joined = translations->translate(toneContext, joining, joiningComment);
    // One arg() call: a "%2" inside the design's words stays as it is.
    return tone.isEmpty() || joined.isEmpty() ? english : joined.arg(design, tone);
}

const QTranslator* TobbleDescriptions::translator(const QLocale& locale)
{
    const std::optional<QString> language = LanguageMatch::best(locale, m_languages);
    if (!language)
        return nullptr;
    std::lock_guard lock(m_mutex);
    // try_emplace adds an empty entry only the first time a language is asked for. A file that
    // fails to load stays null, so it is logged once and never retried, and callers keep getting
    // nullptr and English.
    auto [found, added] = m_translators.try_emplace(*language);
    if (added) {
        auto translations = std::make_unique<QTranslator>();
        const QString file
            = QDir(m_folder).filePath(QLatin1StringView(filePrefix) + *language + QLatin1StringView(fileSuffix));
        if (translations->load(file))
            found->second = std::move(translations);
        else
            log().error([&]() -> QString { return file + u" cannot be read: the descriptions stay in English"; });
    }
    return found->second.get();
}
