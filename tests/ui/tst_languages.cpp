/*
 * Checks that the app picks its translation locales from environment variables in gettext's order,
 * and that the main, share and options screens show translated text and mirror their layout for
 * right-to-left languages. The Language guard installs translators for one LANGUAGE value for a
 * test's scope and restores English when it goes away. In the screen test, each data row's tag is
 * both that LANGUAGE value and part of the screenshot names. Screenshots are saved for German,
 * Arabic and Japanese only, and the alert only for Arabic.
 */
#include "app/Translations.h"
#include "core/AppEvents.h"
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "support/MemoryImageLoader.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/NavigationController.h"
#include "views/kit/ViewController.h"
#include "views/main/SceneWindow.h"
#include "views/main/TabBar.h"
#include "views/options/OptionsViewController.h"
#include "views/share/ShareViewController.h"
#include "views/share/SharingCollectionViewCell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

namespace {

// The app in one language for the length of a test, as `LANGUAGE=…` starts it; English after.
class Language
{
public:
    // The environment holds nothing but LANGUAGE, so no variable of the running process can change
    // which translations Translations::install picks.
    explicit Language(const QString& name)
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LANGUAGE"), name);
        Translations::install(*qApp, environment);
    }
    ~Language()
    {
        // Removes and deletes every QTranslator that is a child of the application. Installing
        // again from an empty environment then wants no locale (the "nothing set" row), which
        // leaves English.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        Translations::install(*qApp, QProcessEnvironment());
    }
    // Not copyable, so only one guard ever removes and deletes the translators.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
};

// Builds a screenshot name from the current data tag, e.g. tag "ar" and screen "alert" give
// "language-ar-alert-phone".
QString shotName(const char* screen)
{
    return u"language-" % QLatin1StringView(QTest::currentDataTag()) % u'-' % QLatin1StringView(screen) % u"-phone";
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    // Each variable is written as "NAME=value". The rows expect the encoding and @modifier to be
    // dropped, LC_ALL to win over LC_MESSAGES and LANG, the LANGUAGE list to come before LANG, a
    // bare language to gain a territory ("ja" gives ja_JP), and "C" to stop the list or leave it
    // empty.
    void wantedLocalesFollowGettextsOrder_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("nothing set") << QStringList {} << QStringList {};
        QTest::newRow("LANG with encoding") << QStringList {u"LANG=de_DE.UTF-8"_qs} << QStringList {u"de_DE"_qs};
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList {u"LANG=de_DE.UTF-8"_qs, u"LC_MESSAGES=fr_FR@euro"_qs} << QStringList {u"fr_FR"_qs};
        QTest::newRow("LC_ALL C over LANG") << QStringList {u"LANG=de_DE"_qs, u"LC_ALL=C"_qs} << QStringList {};
        QTest::newRow("LANGUAGE list before LANG") << QStringList {u"LANGUAGE=pt_BR:ja"_qs, u"LANG=ar_EG.UTF-8"_qs}
                                                   << QStringList {u"pt_BR"_qs, u"ja_JP"_qs, u"ar_EG"_qs};
        QTest::newRow("LANGUAGE C keeps English") << QStringList {u"LANGUAGE=C"_qs, u"LANG=de_DE"_qs} << QStringList {};
        QTest::newRow("C ends the list") << QStringList {u"LANGUAGE=es:C:de"_qs} << QStringList {u"es_ES"_qs};
    }

    void wantedLocalesFollowGettextsOrder()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, wanted);
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QStringList names;
        for (const QLocale& locale : Translations::wanted(environment))
            names.append(locale.name());
        QCOMPARE(names, wanted);
    }

    // The row tag is passed as LANGUAGE. copyGif holds the line break the share cell's label
    // shows, and only Arabic expects right-to-left.
    void screensSpeakTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("favorites");
        QTest::addColumn<QString>("copyGif");
        QTest::addColumn<QString>("cacheCleared");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("de") << u"Favoriten"_qs << u"GIF\nkopieren"_qs << u"Cache geleert"_qs << QLocale::German
                            << Qt::LeftToRight;
        QTest::newRow("fr") << u"Favoris"_qs << u"Copier\nGIF"_qs << u"Cache vidé"_qs << QLocale::French
                            << Qt::LeftToRight;
        QTest::newRow("es") << u"Favoritos"_qs << u"Copiar\nGIF"_qs << u"Caché vaciada"_qs << QLocale::Spanish
                            << Qt::LeftToRight;
        QTest::newRow("pt_BR") << u"Favoritos"_qs << u"Copiar\nGIF"_qs << u"Cache limpo"_qs << QLocale::Portuguese
                               << Qt::LeftToRight;
        QTest::newRow("ja") << u"お気に入り"_qs << u"GIF を\nコピー"_qs << u"キャッシュを消去しました"_qs
                            << QLocale::Japanese << Qt::LeftToRight;
        QTest::newRow("ar") << u"المفضلة"_qs << u"نسخ\nGIF"_qs << u"مُسحت الذاكرة المؤقتة"_qs << QLocale::Arabic
                            << Qt::RightToLeft;
    }

    void screensSpeakTheUsersLanguage()
    {
        QFETCH(QString, favorites);
        QFETCH(QString, copyGif);
        QFETCH(QString, cacheCleared);
        QFETCH(QLocale::Language, language);
        QFETCH(Qt::LayoutDirection, direction);
        const Language chosen(QString::fromLatin1(QTest::currentDataTag()));
        // Installing the translations must also have moved the default QLocale to the chosen
        // language.
        QCOMPARE(QLocale().language(), language);
        ScreenEnvironment environment;
        SceneWindow window;
        window.resize(390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The tabs by name, the first (favorites) where a line of the language starts.
        auto* tabBar = window.findChild<TabBar*>(u"tabBar"_qs);
        auto* favoritesTab = window.findChild<QAbstractButton*>(u"tabBarButton0"_qs);
        auto* loveTab = window.findChild<QAbstractButton*>(u"tabBarButton1"_qs);
        QVERIFY(tabBar && favoritesTab && loveTab);
        QCOMPARE(favoritesTab->accessibleName(), favorites);
        QCOMPARE(tabBar->layoutDirection(), direction);
        QTRY_VERIFY(favoritesTab->isVisible());
        // Compares the two tabs' x positions in window coordinates: in a right-to-left layout the
        // first tab must lie to the right of the second.
        const bool favoritesOnTheRight
            = favoritesTab->mapTo(&window, QPoint()).x() > loveTab->mapTo(&window, QPoint()).x();
        QCOMPARE(favoritesOnTheRight, direction == Qt::RightToLeft);
        if (language == QLocale::German || language == QLocale::Arabic || language == QLocale::Japanese)
            saveScreenshot(window, shotName("main"));
        // Arabic is also captured at desktop width. The test waits for the tab bar to fill all
        // 1280 pixels before the shot, then goes back to phone size so the later "-phone" shots
        // match their names.
        if (language == QLocale::Arabic) {
            window.resize(1280, 800);
            QTRY_COMPARE(window.findChild<TabBar*>(u"tabBar"_qs)->width(), 1280);
            saveScreenshot(window, u"language-ar-main-desktop"_qs);
            window.resize(390, 844);
        }

        // The share screen's services under their translated titles.
        AppEvents::publishTobbleSelected(tobbles().tobbles().value(1).value(0));
        NavigationController* navigation = window.navigationController();
        QTRY_VERIFY(qobject_cast<ShareViewController*>(navigation->topViewController()));
        // The cells are read only after the push transition has finished.
        QTRY_VERIFY(!navigation->isTransitioning());
        QStringList titles;
        for (auto* cell : window.findChildren<SharingCollectionViewCell*>())
            titles.append(cell->serviceNameLabel->text());
        // On failure, every title found is printed.
        QVERIFY2(titles.contains(copyGif), qPrintable(titles.join(u" | ")));
        if (language == QLocale::German || language == QLocale::Arabic || language == QLocale::Japanese)
            saveScreenshot(window, shotName("share"));

        // An alert: clearing the cache from the options says so.
        MemoryImageLoader loader({});
        const auto installedLoader = Platform::install(loader);
        auto* options = new OptionsViewController;
        // Pushed without animation, so the options screen is on top before the action runs.
        navigation->pushViewController(options, false);
        // Clearing the cache must show an alert whose title is the translated "cache cleared"
        // text.
        options->handle(OptionsItemAction::clearCache);
        QMessageBox* alert = options->alert();
        QVERIFY(alert);
        QTRY_VERIFY(alert->isVisible());
        QCOMPARE(alert->windowTitle(), cacheCleared);
        if (language == QLocale::Arabic)
            saveScreenshot(window, shotName("alert"));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
