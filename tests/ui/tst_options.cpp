/*
 * Exercises the options screen through Qt Test the way a user meets it. Each slot builds a
 * ScreenEnvironment, then a Host that shows a NavigationController with a plain root screen and
 * pushes an OptionsViewController over it. The Host also installs a recording URL opener and the
 * media module. Tests press keys, click rows, trigger menu actions or call the screen's handlers
 * directly. They then check the navigation depth, opened URLs, stored preferences, log lines and
 * alerts. Per-test fakes for the image loader, paste keystroke, desktop appearance and media
 * screens are installed through scoped install calls, mostly before the Host so the screen sees
 * them as it builds its rows.
 */
#include "core/Bundle.h"
#include "core/StorageFolders.h"
#include "core/Tobbles.h"
#include "core/ZibbitConfig.h"
#include "media/MediaScreensModule.h"
#include "media/PlayerViewController.h"
#include "media/WebViewController.h"
#include "platform/Platform.h"
#include "support/FakeDesktopAppearance.h"
#include "support/FakePasteKeystroke.h"
#include "support/FakeSystemScreens.h"
#include "support/FakeUrlOpener.h"
#include "support/RecordingLogSink.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/images/PlaceholderImages.h"
#include "views/kit/Appearance.h"
#include "views/kit/NamedImage.h"
#include "views/kit/NavigationController.h"
#include "views/kit/ToggleSwitch.h"
#include "views/main/SceneWindow.h"
#include "views/options/OptionsRow.h"
#include "views/options/OptionsViewController.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts what the options screen asks of the image loader.
class CountingImageLoader : public ImageLoader
{
public:
    // Coders are dropped and none are reported; the only loader calls this fake counts are the two
    // cache clears.
    void addCoder(std::shared_ptr<ImageCoder>) override { }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return {}; }
    // Any request for image data fails the running test; QFAIL in this void callback records the
    // failure and returns.
    void loadData(const QUrl&, QObject*, std::function<void(const std::optional<QByteArray>&)>) override
    {
        QFAIL("the options screen loads no images through the loader");
    }
    void cancelLoad(QObject*) override { }
    // Each clear only bumps a counter, so a test can tell one clear from two.
    void clearMemoryCache() override { ++memoryClears; }
    void clearDiskCache() override { ++diskClears; }

    // Read by clearCacheEmptiesTheInstallFolderAndBothImageCaches, which expects exactly 1 of each
    // after a single clearCache action.
    int memoryClears = 0;
    int diskClears = 0;
};

// Media screens whose module could not be loaded.
class UnavailableMedia : public MediaScreens
{
public:
    // Both factories return the same error through std::unexpected, so every row that needs a
    // media screen gets a failure instead of a screen.
    Made<ViewController> makeHelpPage(const QString&) override { return std::unexpected(error); }
    Made<VideoPlayerScreen> makeVideoPlayer() override { return std::unexpected(error); }

    // withoutTheMediaModuleARowSaysWhy compares the alert text to this message verbatim.
    const MediaScreensError error {MediaScreensError::Code::cannotLoad, u"zibbit-media.so: wrong ELF class"_s};
};

// The options screen pushed over a plain root screen, with a URL opener that records.
struct Host
{
    // The root is a plain ViewController, so after construction the stack holds two screens. Tests
    // compare against 2 when nothing opened, 3 when a help page was pushed and 1 after going back.
    // The 390×844 size is applied before showing.
    Host()
        : navigation(new ViewController)
    {
        navigation.resize(390, 844);
        navigation.show();
        push();
    }
    OptionsViewController* push()
    {
        // Each call makes a fresh options screen, so pushing again after going back shows values
        // read anew from storage.
        auto* options = new OptionsViewController;
        navigation.pushViewController(options, false);
        return options;
    }
    OptionsViewController* screen() const
    {
        // Yields null whenever the top screen is not an options screen, for example while a help
        // page is on top.
        return qobject_cast<OptionsViewController*>(navigation.topViewController());
    }
    template <typename T = OptionsRow>
    T* find(const QString& name) const
    {
        // Searches the whole navigation tree by object name. Rows are named by their image name
        // and switches by "switch-" plus that name. The result is null when nothing matches, which
        // callers check with QVERIFY.
        return navigation.findChild<T*>(name);
    }
    // A help page screen for that page of the bundle's "www" is on top, its bar shown.
    void verifyHelpPageOnTop(const QString& page) const
    {
        // Three screens means root, options and the help page pushed by the row.
        QCOMPARE(navigation.viewControllers().size(), 3);
        auto* help = qobject_cast<WebViewController*>(navigation.topViewController());
        QVERIFY(help);
        QCOMPARE(help->url, page);
        QVERIFY(!help->shouldHideNavigationBar);
        // A row pointing at a page absent from the bundle's www folder fails here, even if the
        // push itself worked.
        QVERIFY2(QFileInfo::exists(Bundle::root() + u"/www/" + page), "the page ships in the bundle");
    }

    // Members are built in declaration order, so the fake opener and the media module are
    // installed before the navigation controller and its screens exist. They are also destroyed
    // only after it.
    FakeUrlOpener opener;
    SharedSlot<UrlOpener>::Scope installedOpener = Platform::install(opener);
    MediaScreensModule media;
    SharedSlot<MediaScreens>::Scope installedMedia = MediaScreens::install(media);
    NavigationController navigation;
};

// One expected menu row. The views point at u"" literals, which live for the whole program, so the
// views never dangle.
struct Row
{
    QStringView title;
    QStringView image;
    OptionsItemType type;
    OptionsItemAction action;
};

} // namespace

// Lets OptionsItemAction be a QTest data column type, as
// actionsWithoutARowOrWithoutWorkDoNothingVisible_data needs.
Q_DECLARE_METATYPE(OptionsItemAction)

// The options menu as a user meets it: its rows, its switch, and what each row opens.
class TestOptions : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before creating the application object, the only point where this
    // attribute can still be set.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void theMenuHasFiveSectionsAsListed()
    {
        ScreenEnvironment environment;
        Host host;
        using enum OptionsItemType;
        using enum OptionsItemAction;
        // Sections and rows in display order. Every row shares the same subtitle text, which the
        // comparison below builds per row.
        const QList<QList<Row>> expected {
            {{u"Where Are The iMessage Stickers?", u"options-how-to-install", nav, howToInstall}},
            {{u"How Do I Stick Them?", u"options-how-to-use", nav, howToUse}},
            {{u"Invite Friends", u"options-invite-friends", button, invite},
                {u" Share Zibbit", u"options-share", button, share}, {u"Rate Us", u"options-star", button, review}},
            {{u"Minimize Install Size", u"options-clear-cache", toggle, cacheManagement},
                {u"Reduce Motion", u"options-reduce-motion", toggle, reduceMotion},
                {u"Paste After Picking", u"options-paste-after-picking", toggle, pasteAfterPicking}},
            {{u"Privacy Policy", u"options-privacy", nav, privacyPolicy}, {u"Terms", u"options-terms", nav, terms},
                {u"Support", u"options-support", nav, support}},
        };
        const QList<QList<OptionsItem>>& items = host.screen()->items;
        QCOMPARE(items.size(), expected.size());
        for (qsizetype section = 0; section < expected.size(); ++section) {
            QCOMPARE(items[section].size(), expected[section].size());
            for (qsizetype row = 0; row < expected[section].size(); ++row) {
                const auto [title, image, type, action] = expected[section][row];
                const OptionsItem& item = items[section][row];
                // Compares whole items: action, type, title, subtitle and image name, in the
                // aggregate order OptionsItem is built in.
                QCOMPARE(item,
                    (OptionsItem {action, type, title.toString(),
                        QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit."), image.toString()}));
                // The image name must resolve to a real named image, not just be a string.
                QVERIFY(NamedImage::exists(item.image));
                // Every row is on screen, named for screen readers without the leading blank.
                OptionsRow* shown = host.find(item.image);
                QVERIFY(shown);
                QCOMPARE(shown->accessibleName(), item.title.trimmed());
                QCOMPARE(shown->focusPolicy(), Qt::StrongFocus);
                // Every row is at least 44 pixels tall.
                QVERIFY(shown->height() >= 44);
                // Only toggle rows carry an accessory switch; every other row must have none.
                QCOMPARE(shown->accessory() != nullptr, type == toggle);
            }
        }
    }

    void minimizeInstallSizeIsOnForANewUserAndSticksWhenTurnedOff()
    {
        ScreenEnvironment environment;
        Host host;
        auto* toggle = host.find<ToggleSwitch>(QStringLiteral("switch-options-clear-cache"));
        QVERIFY(toggle);
        // A new user finds the switch on with no stored value.
        QVERIFY(toggle->isChecked());
        QCOMPARE(toggle->accessibleName(), QStringLiteral("Minimize Install Size"));
        // The screen tells switches apart by tag, which here is the numeric value of
        // cacheManagement.
        QCOMPARE(toggle->tag, static_cast<int>(OptionsItemAction::cacheManagement));

        toggle->setFocus();
        // Space on the focused switch flips it, as a keyboard user would.
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(!toggle->isChecked());
        // Turning the switch off stores false under reduceInstallSize in the suite store.
        QCOMPARE(environment.suite.value(QStringLiteral("reduceInstallSize")), PreferenceValue(false));

        // Escape goes back; the menu opened again shows the stored choice.
        host.navigation.activateWindow();
        // The window is made active and the test waits for that before sending Escape.
        // QTRY_COMPARE then polls, since the pop back to the root may finish only after event
        // processing.
        QVERIFY(QTest::qWaitForWindowActive(&host.navigation));
        QTest::keyClick(toggle, Qt::Key_Escape);
        QTRY_COMPARE(host.navigation.viewControllers().size(), 1);
        // A new options screen reads the stored false rather than the new-user default.
        host.push();
        toggle = host.find<ToggleSwitch>(QStringLiteral("switch-options-clear-cache"));
        QVERIFY(toggle);
        QVERIFY(!toggle->isChecked());
    }

    // Off until the desktop or the user asks; the user's choice is kept and wins over the desktop.
    void reduceMotionShowsTheDesktopsWishUntilTheUserChooses_data()
    {
        QTest::addColumn<bool>("desktopReduces");
        QTest::newRow("the desktop asks for less motion") << true;
        QTest::newRow("the desktop does not") << false;
    }

    void reduceMotionShowsTheDesktopsWishUntilTheUserChooses()
    {
        QFETCH(bool, desktopReduces);
        ScreenEnvironment environment;
        FakeDesktopAppearance desktop;
        // The desktop's wish is set before Appearance is built from it.
        desktop.reduces = desktopReduces;
        Appearance appearance(desktop);
        const auto installed = Appearance::install(appearance);
        Host host;
        auto* toggle = host.find<ToggleSwitch>(QStringLiteral("switch-options-reduce-motion"));
        QVERIFY(toggle);
        // Before any choice, the switch mirrors the desktop.
        QCOMPARE(toggle->isChecked(), desktopReduces);
        QCOMPARE(toggle->accessibleName(), QStringLiteral("Reduce Motion"));

        toggle->setFocus();
        QTest::keyClick(toggle, Qt::Key_Space);
        QCOMPARE(toggle->isChecked(), !desktopReduces);
        QCOMPARE(appearance.reducesMotion(), !desktopReduces);
        // The user's choice goes to the standard store under reduceMotion, not to the suite store.
        QCOMPARE(environment.standard.value(QStringLiteral("reduceMotion")), PreferenceValue(!desktopReduces));
        // Example with desktopReduces true: the user turns motion reduction off, the desktop then
        // reports true again, and reducesMotion still reports false.
        desktop.changeMotion(desktopReduces);
        QCOMPARE(appearance.reducesMotion(), !desktopReduces);
    }

    // Off for a new user; where keys cannot be typed into other windows the switch stays off and
    // the row says why, in words a screen reader reads too.
    void pasteAfterPickingIsStoredWhereItCanWorkAndExplainedWhereNot_data()
    {
        // An empty optional means the keystroke can be sent; a string is the reason it cannot.
        QTest::addColumn<std::optional<QString>>("unavailableBecause");
        QTest::newRow("X11") << std::optional<QString>();
        QTest::newRow("Wayland") << std::optional(u"Only on X11."_s);
    }

    void pasteAfterPickingIsStoredWhereItCanWorkAndExplainedWhereNot()
    {
        QFETCH(std::optional<QString>, unavailableBecause);
        ScreenEnvironment environment;
        // The fake reports the given reason, or none, when asked whether pasting can work.
        FakePasteKeystroke keystroke(unavailableBecause);
        const auto installed = Platform::install(keystroke);
        Host host;
        OptionsRow* row = host.find(u"options-paste-after-picking"_s);
        QVERIFY(row);
        ToggleSwitch* toggle = row->accessory();
        QVERIFY(!toggle->isChecked());
        // The switch is disabled exactly when a reason is given.
        QCOMPARE(toggle->isEnabled(), !unavailableBecause);
        QCOMPARE(row->note(), unavailableBecause.value_or(QString()));
        QCOMPARE(toggle->accessibleDescription(), unavailableBecause.value_or(QString()));
        // The row is at least as tall as its height for its width, so a wrapped note is not
        // clipped.
        QVERIFY(row->height() >= row->heightForWidth(row->width()));

        toggle->setFocus();
        // When the switch is disabled the key press changes nothing. For X11 the switch turns on
        // and true is stored; for Wayland it stays off and no pasteAfterPicking key is written at
        // all.
        QTest::keyClick(toggle, Qt::Key_Space);
        QCOMPARE(toggle->isChecked(), !unavailableBecause);
        QCOMPARE(environment.standard.value(u"pasteAfterPicking"_s),
            unavailableBecause ? std::optional<PreferenceValue>() : std::optional(PreferenceValue(true)));
    }

    void aSwitchWithAnotherTagStoresNothing()
    {
        ScreenEnvironment environment;
        Host host;
        ToggleSwitch other;
        // more is not a switch action, and 99 matches no action.
        other.tag = static_cast<int>(OptionsItemAction::more);
        // The switch is set to false so that a stray write would store false under
        // reduceInstallSize and be caught by the check below.
        other.setChecked(false);
        host.screen()->switchChanged(&other);
        other.tag = 99;
        host.screen()->switchChanged(&other);
        QVERIFY(!environment.suite.contains(QStringLiteral("reduceInstallSize")));
    }

    void tappingARowLogsAndRunsItsAction()
    {
        ScreenEnvironment environment;
        ScopedLogRecorder recorder;
        Host host;
        // A plain left click on the row named options-star, the Rate Us row.
        QTest::mouseClick(host.find(QStringLiteral("options-star")), Qt::LeftButton);
        // The review link is the store page with the action=write-review query appended.
        QCOMPARE(host.opener.opened,
            QList<QUrl> {QUrl(QString::fromLatin1(ZibbitConfig::storePage) + u"?action=write-review")});
        // Selecting a row logs "didSelectRowAt:" plus the row title as a warning, tagged with the
        // function name given in the next check.
        QCOMPARE(recorder.messages(), QStringList {u"didSelectRowAt:Rate Us"_s});
        QCOMPARE(recorder.sink().entries().first().level, spdlog::level::warn);
        QCOMPARE(recorder.sink().entries().first().function, u"tableView(_:didSelectRowAt:)"_s);
    }

    void theAccessoryTapOnlyLogs()
    {
        ScreenEnvironment environment;
        ScopedLogRecorder recorder;
        Host host;
        // Index {2, 2} is the third row of the third section: Invite Friends, Share Zibbit, Rate
        // Us.
        host.screen()->accessoryButtonTappedForRow({2, 2}); // "Rate Us"
        QCOMPARE(recorder.messages(), QStringList {u"accessoryButtonTappedForRowWith:Rate Us"_s});
        QCOMPARE(
            recorder.sink().entries().last().function, QStringLiteral("tableView(_:accessoryButtonTappedForRowWith:)"));
        // The accessory tap only logs; nothing is opened.
        QVERIFY(host.opener.opened.isEmpty());
    }

    void theInstallHelpFollowsTheSystemVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("page");
        // Major version 17 or later picks the newer install page. Anything lower, or an empty
        // string that QVersionNumber parses as a null version, picks the older page.
        QTest::newRow("exactly 17") << "17"
                                    << "install-ios17.html";
        QTest::newRow("17.0.0") << "17.0.0"
                                << "install-ios17.html";
        QTest::newRow("later major") << "24.04"
                                     << "install-ios17.html";
        QTest::newRow("16.x") << "16.7.2"
                              << "install-ios11.html";
        QTest::newRow("older") << "12"
                               << "install-ios11.html";
        QTest::newRow("unknown") << ""
                                 << "install-ios11.html";
    }

    void theInstallHelpFollowsTheSystemVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, page);
        ScreenEnvironment environment;
        Host host;
        // Set after the screen is built but before the row is activated, so the version is read at
        // activation time.
        host.screen()->systemVersion = QVersionNumber::fromString(version);
        OptionsRow* row = host.find(QStringLiteral("options-how-to-install"));
        row->setFocus();
        // Return activates the focused row, as Space does for switches.
        QTest::keyClick(row, Qt::Key_Return);
        QTRY_COMPARE(host.navigation.viewControllers().size(), 3);
        host.verifyHelpPageOnTop(page);
    }

    void rowsOpenWhatTheySay_data()
    {
        QTest::addColumn<QString>("row");
        // schemes are the URL schemes the fake opener reports as openable. An empty opened value
        // means nothing opens, a ".html" value means a help page is pushed, and any other value is
        // the tail of the opened URL. log lists warnings after the row's own line.
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("log");
        const QString contact = QString::fromLatin1(ZibbitConfig::contactMail);
        QTest::newRow("privacy page") << "options-privacy" << QStringList() << "privacy.html" << QStringList();
        QTest::newRow("terms page") << "options-terms" << QStringList() << "terms.html" << QStringList();
        QTest::newRow("support mail") << "options-support" << QStringList {u"mailto"_s}
                                      << (u"mailto:" + contact
                                             + u"?subject=Zibbit%20Support&body=Send%20us%20your%20issue!")
                                      << QStringList();
        // With no mailto scheme, Support opens nothing and logs that the device cannot send email.
        QTest::newRow("support without a mail app")
            << "options-support" << QStringList() << "" << QStringList {u"device cannot send email"_s};
    }

    void rowsOpenWhatTheySay()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, schemes);
        QFETCH(QString, opened);
        QFETCH(QStringList, log);
        ScreenEnvironment environment;
        Host host;
        host.opener.schemes = QSet<QString>(schemes.begin(), schemes.end());
        // Records warnings and above, which includes the row's own warning line.
        ScopedLogRecorder recorder(LogLevel::warning);
        QTest::mouseClick(host.find(row), Qt::LeftButton);
        // Three outcomes, chosen by the shape of opened.
        if (opened.isEmpty()) {
            QVERIFY(host.opener.opened.isEmpty());
        } else if (opened.endsWith(u".html")) {
            QVERIFY(host.opener.opened.isEmpty());
            host.verifyHelpPageOnTop(opened);
        } else {
            QCOMPARE(host.opener.opened.size(), 1);
            // FullyEncoded keeps the %20 escapes as written in the data rows. The failure message
            // prints the URL actually opened.
            QVERIFY2(host.opener.opened.first().toString(QUrl::FullyEncoded).endsWith(opened),
                qPrintable(host.opener.opened.first().toString(QUrl::FullyEncoded)));
        }
        // The first message is the didSelectRowAt line, so only the rest is compared.
        QCOMPARE(recorder.messages().mid(1), log); // after the row's own line
    }

    void theInviteSheetOffersFourActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<QString>("opened");
        // Each row names the action by object name, the schemes the opener can open, and the exact
        // URL expected, or an empty string for none.
        QTest::newRow("mail")
            << "inviteViaEmail" << QStringList {u"mailto"_s}
            << u"mailto:?subject=Check%20out%20Zibbit!&body=Hey%20-%20Check%20out%20Zibbit%0A%0Ahttps://"_s
                + QString::fromLatin1(ZibbitConfig::productHost);
        QTest::newRow("message") << "inviteViaIMessage" << QStringList {u"sms"_s}
                                 << u"sms:?body=Check%20out%20Zibbit!%20https://"_s
                + QString::fromLatin1(ZibbitConfig::productHost);
        // Without an sms scheme, the message invite opens nothing.
        QTest::newRow("message without a messaging app") << "inviteViaIMessage" << QStringList() << "";
        // Cancel opens nothing even when both schemes are available.
        QTest::newRow("cancel") << "cancel" << QStringList {u"mailto"_s, u"sms"_s} << "";
    }

    void theInviteSheetOffersFourActions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, schemes);
        QFETCH(QString, opened);
        ScreenEnvironment environment;
        Host host;
        host.opener.schemes = QSet<QString>(schemes.begin(), schemes.end());
        QTest::mouseClick(host.find(QStringLiteral("options-invite-friends")), Qt::LeftButton);
        // The screen keeps the sheet it showed, so the test can reach its actions.
        QMenu* sheet = host.screen()->inviteOptions();
        QVERIFY(sheet);
        // The sheet may become visible only after event processing, hence the polling check.
        QTRY_VERIFY(sheet->isVisible());
        QStringList titles;
        // Separators carry no text and are left out of the titles compared.
        for (QAction* each : sheet->actions())
            if (!each->isSeparator())
                titles << each->text();
        QCOMPARE(titles,
            (QStringList {u"Invite via Email"_s, u"Invite via iMessage"_s, u"Copy Invite Link"_s, u"Cancel"_s}));
        // Actions are looked up by object name, such as inviteViaEmail, which differs from their
        // visible text.
        sheet->findChild<QAction*>(action)->trigger();
        if (opened.isEmpty())
            QVERIFY(host.opener.opened.isEmpty());
        else
            QCOMPARE(host.opener.opened, QList<QUrl> {QUrl(opened)});
    }

    void copyInviteLinkLeavesExactlyTheLinkAndNoNotice()
    {
        ScreenEnvironment environment;
        // The fake records each system call as a line in its journal, such as the pasteboard write
        // checked below.
        FakeSystemScreens desktop;
        Host host;
        QTest::mouseClick(host.find(QStringLiteral("options-invite-friends")), Qt::LeftButton);
        QTRY_VERIFY(host.screen()->inviteOptions());
        host.screen()->inviteOptions()->findChild<QAction*>(QStringLiteral("copyInviteLink"))->trigger();
        // The pasteboard holds only the product link, with no invite wording around it.
        QCOMPARE(desktop.journal.calls,
            QStringList {u"pasteboard text https://" + QString::fromLatin1(ZibbitConfig::productHost)});
        // No HUD notice and no alert follow the copy.
        QVERIFY(environment.hud.calls.isEmpty());
        QVERIFY(!host.screen()->alert());
    }

    void clearCacheEmptiesTheInstallFolderAndBothImageCaches()
    {
        ScreenEnvironment environment;
        CountingImageLoader loader;
        const auto installed = Platform::install(loader);
        // An optional folder path; without one the test cannot run.
        const auto folder = StorageFolders::installFolder();
        QVERIFY(folder);
        // A plain file, a hidden file and a file in a subfolder, so the check below proves that
        // the clear also removes hidden entries and nested folders.
        for (const QString& name : {u"a.webp"_s, u".hidden"_s, u"sub/b.gif"_s}) {
            // Creates sub before the nested file is opened for writing.
            QDir().mkpath(QFileInfo(*folder + name).path());
            QFile file(*folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The first tobble of the second group is used for the placeholder request.
        const QString tobble = tobbles().tobbles().at(1).at(0).name();
        QImage fitted;
        QObject receiver;
        // The first 40×40 request is answered later. Once answered, exactly one file is written
        // under CacheLocation/placeholders.
        PlaceholderImages::shared().request(
            tobble, {40, 40}, true, &receiver, [&](const QImage& image) { fitted = image; });
        QTRY_VERIFY(!fitted.isNull());
        const QString fittedFolder
            = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/placeholders"_s;
        QCOMPARE(QDir(fittedFolder).entryList(QDir::Files).size(), 1);
        Host host;
        // The clear is driven through the action handler, not a row, since the menu has no row for
        // it.
        host.screen()->handle(OptionsItemAction::clearCache);
        QVERIFY(QDir(fittedFolder).entryList(QDir::Files).isEmpty());
        fitted = QImage();
        PlaceholderImages::shared().request(
            tobble, {40, 40}, true, &receiver, [&](const QImage& image) { fitted = image; });
        // After the clear, the same request is no longer answered synchronously from memory; it
        // comes back only later.
        QVERIFY2(fitted.isNull(), "not answered at once from memory any more");
        QTRY_VERIFY(!fitted.isNull());
        // The install folder itself is kept, only emptied.
        QVERIFY(QDir(*folder).exists());
        QCOMPARE(QDir(*folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // Each image-loader cache is cleared once per clear.
        QCOMPARE(loader.memoryClears, 1);
        QCOMPARE(loader.diskClears, 1);
        QMessageBox* alert = host.screen()->alert();
        QVERIFY(alert);
        QTRY_VERIFY(alert->isVisible());
        QCOMPARE(alert->windowTitle(), QStringLiteral("Cache Cleared"));
        QCOMPARE(alert->text(), QStringLiteral("Your cache has been cleared"));
        QCOMPARE(alert->buttons().size(), 1);
        // The button text may carry an & mnemonic marker, which is removed before comparing.
        QCOMPARE(alert->buttons().first()->text().remove(u'&'), QStringLiteral("OK"));
    }

    void actionsWithoutARowOrWithoutWorkDoNothingVisible_data()
    {
        QTest::addColumn<OptionsItemAction>("action");
        // cacheManagement belongs to a switch rather than a tap, and more has no row in the menu.
        QTest::newRow("cacheManagement") << OptionsItemAction::cacheManagement;
        QTest::newRow("more") << OptionsItemAction::more;
    }

    void actionsWithoutARowOrWithoutWorkDoNothingVisible()
    {
        QFETCH(OptionsItemAction, action);
        ScreenEnvironment environment;
        Host host;
        host.screen()->handle(action);
        // Two screens means nothing was pushed over the options screen.
        QCOMPARE(host.navigation.viewControllers().size(), 2);
        QVERIFY(host.opener.opened.isEmpty());
        QVERIFY(!host.screen()->alert());
        QVERIFY(!host.screen()->inviteOptions());
    }

    void howDoIStickThemPlaysTheDemoClip_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("the clip plays in the player screen") << true;
        QTest::newRow("a missing clip is logged and nothing shows") << false;
    }

    void howDoIStickThemPlaysTheDemoClip()
    {
        QFETCH(bool, present);
        ScreenEnvironment environment;
        ScopedLogRecorder recorder(LogLevel::error);
        // A temporary folder stands in as the bundle. The clip is created empty only for the
        // present case.
        QTemporaryDir bundle;
        const QString clip = bundle.filePath(u"walkthroughpiece23.mp4"_s);
        if (present) {
            QFile file(clip);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The bundle root points at the temporary folder only while the Host is built and the row
        // is clicked. It is unset before any check can fail and return early.
        qputenv("ZIBBIT_BUNDLE_DIR", bundle.path().toUtf8());
        Host host;
        QTest::mouseClick(host.find(u"options-how-to-use"_s), Qt::LeftButton);
        qunsetenv("ZIBBIT_BUNDLE_DIR");
        QVERIFY(host.opener.opened.isEmpty());
        auto* player = qobject_cast<PlayerViewController*>(host.screen()->playerController);
        // A missing clip makes no player at all.
        QCOMPARE(player != nullptr, present); // nothing to play, no player made
        if (present) {
            QVERIFY(player->isPresented());
            // The player plays the clip from the temporary bundle, with playback controls shown.
            QCOMPARE(player->player()->source(), QUrl::fromLocalFile(clip));
            QVERIFY(player->showsPlaybackControls());
            QVERIFY(recorder.messages().isEmpty());
        } else {
            // A missing clip is logged as an error naming the file, tagged with the function name
            // checked next.
            QCOMPARE(recorder.messages(), QStringList {u"walkthroughpiece23.mp4 not found"_s});
            QCOMPARE(recorder.sink().entries().first().function, u"playDemoVideo(controls:)"_s);
        }
    }

    void withoutTheMediaModuleARowSaysWhy_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("a help page") << "options-privacy";
        QTest::newRow("the install page") << "options-how-to-install";
        QTest::newRow("the demo video") << "options-how-to-use";
    }

    void withoutTheMediaModuleARowSaysWhy()
    {
        QFETCH(QString, row);
        ScreenEnvironment environment;
        QTemporaryDir bundle;
        // The clip exists, so the video row can only fail for lack of the media module.
        QFile clip(bundle.filePath(u"walkthroughpiece23.mp4"_s));
        QVERIFY(clip.open(QIODevice::WriteOnly));
        qputenv("ZIBBIT_BUNDLE_DIR", bundle.path().toUtf8());
        Host host;
        UnavailableMedia unavailable;
        // Installed after the Host, which is enough because the screen asks for media screens only
        // when a row is clicked.
        const auto installed = MediaScreens::install(unavailable);
        QTest::mouseClick(host.find(row), Qt::LeftButton);
        qunsetenv("ZIBBIT_BUNDLE_DIR");
        // Nothing is pushed and no player is kept; the alert alone explains the failure.
        QCOMPARE(host.navigation.viewControllers().size(), 2);
        QVERIFY(!host.screen()->playerController);
        QMessageBox* alert = host.screen()->alert();
        QVERIFY(alert);
        QTRY_VERIFY(alert->isVisible());
        QCOMPARE(alert->text(), unavailable.error.message);
    }

    void screenshotsAtPhoneAndDesktopSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::optional<QString>>("pasteRefusal");
        // A phone runs Wayland, which types into no other window; a desktop on X11 can.
        QTest::newRow("options-phone") << QSize(390, 844)
                                       << std::optional(u"Only on X11: Wayland lets no app type into another app's "
                                                        u"window, so a picked tobble is only copied."_s);
        QTest::newRow("options-desktop") << QSize(1280, 800) << std::optional<QString>();
    }

    void screenshotsAtPhoneAndDesktopSizes()
    {
        QFETCH(QSize, size);
        QFETCH(std::optional<QString>, pasteRefusal);
        ScreenEnvironment environment;
        FakePasteKeystroke keystroke(pasteRefusal);
        const auto installed = Platform::install(keystroke);
        Host host;
        // The Host is first built at phone size, then resized to the size under test.
        host.navigation.resize(size);
        // The install row is focused so the focus indication appears in the screenshot.
        host.find(QStringLiteral("options-how-to-install"))->setFocus();
        // The wait lets layout and painting settle before the capture.
        QTest::qWait(100);
        // Each screenshot is named by its data tag, such as options-phone.
        saveScreenshot(host.navigation, QString::fromLatin1(QTest::currentDataTag()));
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include after it is needed because
// TestOptions declares Q_OBJECT in this .cpp file.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
