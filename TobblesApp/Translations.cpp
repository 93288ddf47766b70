/*
 * Turns the locale variables into a list of wanted locales and installs the first non-English one
 * that has a Zibbit catalog, together with Qt's base catalog, then sets the default locale and
 * layout direction to match.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// "de_DE.UTF-8@euro" names the locale de_DE; "C" and "POSIX" name none.
std::optional<QLocale> localeNamed(QString name)
{
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return std::nullopt;
    return QLocale(name);
}

// Right to left for Arabic, whether or not Qt's own translation, which says so too, is installed.
void setLayoutDirection(QCoreApplication& app, Qt::LayoutDirection direction)
{
    // Only a GUI application has a layout direction; a core-only application is left alone.
    if (qobject_cast<QGuiApplication*>(&app))
        QGuiApplication::setLayoutDirection(direction);
}

bool loadInto(QCoreApplication& app, const QLocale& locale, const QString& catalog, const QString& folder)
{
    // Parented to app so an installed translator lives as long as it; a catalog that fails to load
    // or install is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, catalog, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QList<QLocale> Translations::wanted(const QProcessEnvironment& environment)
{
    QList<QLocale> locales;
    // Entries are taken in order until a "C" or "POSIX" one: "pt_BR:C:de" yields only pt_BR and
    // skips the variables below.
    for (const QString& entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
        const auto locale = localeNamed(entry);
        if (!locale)
            return locales; // "C" in the list: English from here on
        locales.append(*locale);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1StringView(variable));
        if (value.isEmpty())
            continue;
        if (const auto locale = localeNamed(value))
            locales.append(*locale);
        // The first non-empty variable decides, even when it names no locale: LC_MESSAGES=C with
        // LANG=de_DE adds nothing.
        break;
    }
    return locales;
}

QString Translations::folder()
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    const QString buildTree = executableDir.filePath(QStringLiteral("translations"));
    if (QFileInfo(buildTree).isDir())
        return buildTree;
    return QDir::cleanPath(executableDir.filePath(QStringLiteral("../share/zibbit/translations")));
}

void Translations::install(QCoreApplication& app, const QProcessEnvironment& environment)
{
    const QList<QLocale> locales = wanted(environment);
    for (const QLocale& locale : locales) {
        // An English locale ends the search, since the source texts are English: with en_GB then
        // de, German is not loaded.
        if (locale.language() == QLocale::English)
            break;
        if (!loadInto(app, locale, QStringLiteral("zibbit"), folder()))
            continue;
        // Qt's own catalog is optional; its result is not checked.
        loadInto(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QLocale::setDefault(locale);
        setLayoutDirection(app, locale.textDirection());
        return;
    }
    // In English, the user's locale still formats numbers and dates and names the language wanted.
    QLocale::setDefault(locales.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : locales.first());
    setLayoutDirection(app, Qt::LeftToRight);
}
