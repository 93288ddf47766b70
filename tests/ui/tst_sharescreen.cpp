/*
 * Checks the share screen, its grid of sharing services, the skin tone picker and swatches, the
 * pin button and a sticker's context menu, using real widgets. Grid lays out a
 * SharingCollectionViewController on its own at a given width. Pushed and ShareScreenOf push a
 * share screen the way a tap does, by publishing tobbleSelected through AppEvents. BusyWindow
 * prepares a window that already has a tone picker pushed and an alert open, for the ShareRequest
 * tests. HeldDelegate keeps each share suspended in a coroutine until released, so overlapping
 * taps can be observed. Every test first opens a ScreenEnvironment; where it is given a number,
 * that number matches the count of services the grid shows (13 in the layout test).
 */
#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/SkinToneChoice.h"
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "support/DefaultLocale.h"
#include "support/FakeSelectionFeedback.h"
#include "support/FakeSystemScreens.h"
#include "support/RecordingLogSink.h"
#include "support/ScreenEnvironment.h"
#include "views/images/AnimatedImageView.h"
#include "views/kit/AlertController.h"
#include "views/kit/CollectionView.h"
#include "views/kit/CollectionViewFlowLayout.h"
#include "views/kit/DesignableView.h"
#include "views/kit/NavigationController.h"
#include "views/kit/OverlayButton.h"
#include "views/kit/SheetView.h"
#include "views/kit/SkinToneSwatch.h"
#include "views/kit/TintView.h"
#include "views/main/AppViewController.h"
#include "views/main/SceneWindow.h"
#include "views/main/SkinToneBarButton.h"
#include "views/main/TobblesCollectionViewCell.h"
#include "views/options/SkinToneViewController.h"
#include "views/share/ShareRequest.h"
#include "views/share/ShareViewController.h"
#include "views/share/SharingCollectionViewCell.h"
#include "views/share/SharingCollectionViewController.h"
#include "views/share/SharingCollectionViewHeader.h"
#include "views/share/SkinToneRow.h"
#include "views/share/SocialSelectorButton.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorosignal.h>

#include <map>

namespace {

// Takes the first tobble of section 1 of the catalog, not section 0, which the pin tests show
// receives pinned tobbles. QList::value returns a default-constructed element if either index is
// out of range.
Tobble firstTobble()
{
    return tobbles().tobbles().value(1).value(0);
}

// The service's file of the tobble, where lookups find it: the share needs no download.
void placeAsset(const Tobble& tobble, SharingService service)
{
    // The file goes at the service's asset folder plus the asset's file name for that config. Only
    // the six-byte "GIF89a" header is written, which is enough for the file to exist. QVERIFY
    // returns from this void helper early if the file cannot be opened.
    const AssetConfig config = SharingServices::assetConfig(service);
    QFile file(*config.assetFolder() + Asset(tobble.name(), config).filename());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GIF89a");
}

// The window as the app shows it, with a skin tone picker pushed and an alert open over it.
struct BusyWindow
{
    // Pushes the skin tone picker over the main screen, then presents an alert on top of the
    // picker. The refusal tests rely on this state: two controllers on the stack and one open
    // sheet.
    BusyWindow()
    {
        window.show();
        navigation = window.navigationController();
        window.findChild<AppViewController*>()->presentTonesView();
        (new AlertController(*navigation->topViewController(), u"Earlier"_qs, u"still open"_qs))->present();
    }
    // Only visible sheets are counted, since hidden SheetView children can remain in the window.
    QList<SheetView*> openSheets() const
    {
        QList<SheetView*> open;
        for (SheetView* sheet : window.findChildren<SheetView*>())
            if (sheet->isVisible())
                open.append(sheet);
        return open;
    }
    SceneWindow window;
    NavigationController* navigation = nullptr;
};

// The window at phone size with the share screen of the named tobble pushed, as a tap pushes it.
struct ShareScreenOf
{
    // Looks the tobble up by name and dereferences the result, so the name must exist in the
    // catalog.
    explicit ShareScreenOf(const QString& name)
    {
        window.resize(390, 844);
        window.show();
        AppEvents::publishTobbleSelected(*tobbles().tobble(name));
    }
    // Waits for the push to settle, five seconds by default. It returns null if the push is still
    // running, or if the top controller is not a share screen, so callers QVERIFY the result.
    ShareViewController* screen() const
    {
        auto* navigation = window.findChild<NavigationController*>();
        if (!QTest::qWaitFor([&] { return !navigation->isTransitioning(); }))
            return nullptr;
        return qobject_cast<ShareViewController*>(navigation->topViewController());
    }
    SceneWindow window;
};

// A grid delegate whose shares stay under way until released, so a test sees taps overlap.
class HeldDelegate : public QObject, public SharingServiceViewControllerDelegate
{
    Q_OBJECT
public:
    // Records "caseName tobbleName" as soon as a share begins, then suspends on released. A single
    // emit of released resumes every share still waiting, and each one then adds one to finished.
    QCoro::Task<> didSelectSharingService(SharingService service, Tobble tobble) override
    {
        started.append(SharingServices::caseName(service) + u' ' + tobble.name());
        co_await qCoro(this, &HeldDelegate::released);
        ++finished;
    }
    QStringList started;
    int finished = 0;

signals:
    void released();
};

// The sharing grid alone at a width, laid out.
struct Grid
{
    // Loading the view and forcing a layout creates the cells before cell() looks for them.
    explicit Grid(int width)
    {
        grid.resize(width, 400);
        grid.show();
        grid.loadViewIfNeeded();
        grid.collectionView()->layoutIfNeeded();
    }
    // Looks only at visible cells and returns null when the service has no cell shown at this
    // width and service count.
    SharingCollectionViewCell* cell(SharingService service) const
    {
        for (CollectionViewCell* each : grid.collectionView()->visibleCells()) {
            auto* cell = qobject_cast<SharingCollectionViewCell*>(each);
            if (cell && cell->service == service)
                return cell;
        }
        return nullptr;
    }
    SharingCollectionViewController grid;
};

// The main screen in a navigation stack, with the share screen of a tobble pushed over it.
struct Pushed
{
    // Publishing the selection pushes the share screen over AppViewController. screen is read at
    // once, while the push may still be animating, which is why the tests wait for isTransitioning
    // to end.
    Pushed()
        : navigation(new AppViewController)
    {
        navigation.resize(390, 844);
        navigation.show();
        AppEvents::publishTobbleSelected(firstTobble());
        screen = qobject_cast<ShareViewController*>(navigation.topViewController());
    }
    NavigationController navigation;
    ShareViewController* screen = nullptr;
};

} // namespace

// The share screen, its grid of services and the skin tone picker, as real widgets offscreen.
class TestShareScreen : public QObject
{
    Q_OBJECT
private slots:
    void thirteenServicesFormCentredRowsOfFiveFiveAndThree()
    {
        ScreenEnvironment environment(13);
        Grid host(375);
        // Items of section 0 in the flow layout, one per service.
        const auto& items = host.grid.collectionView()->collectionViewLayout().sections().value(0).items;
        QCOMPARE(items.size(), 13);
        // std::map is ordered by key, so grouping frames by their top edge yields the rows from
        // top to bottom.
        std::map<qreal, QList<QRectF>> rows;
        for (const auto& item : items)
            rows[item.frame.top()].append(item.frame);
        QList<qsizetype> counts;
        for (const auto& [top, frames] : rows) {
            counts.append(frames.size());
            // Subtracts a 7-point inset on each side. The row counts as centred when the gaps left
            // of its first item and right of its last differ by at most one point.
            const qreal left = frames.first().left() - 7;
            const qreal right = 375 - 7 - frames.last().right();
            QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("row at %1 not centred").arg(top)));
            QCOMPARE(frames.first().size(), QSizeF(58, 85));
        }
        // Thirteen 58-point items at 375 wide give two full rows of five and a last row of three.
        QCOMPARE(counts, (QList<qsizetype> {5, 5, 3}));
        QCOMPARE(rows.begin()->first, 50.0); // under the header
        // Rows are 85 tall with 12 between them, so the second row starts at 50 + 85 + 12 = 147.
        QCOMPARE(std::next(rows.begin())->first, 50.0 + 85 + 12);
    }

    void theHeaderClosesOnlyTheInlinePanel_data()
    {
        QTest::addColumn<bool>("inlineShareMenu");
        QTest::newRow("full screen: no close button") << false;
        QTest::newRow("inline panel: close button") << true;
    }

    void theHeaderClosesOnlyTheInlinePanel()
    {
        QFETCH(bool, inlineShareMenu);
        ScreenEnvironment environment;
        SharingCollectionViewController grid;
        // Set before show, so the first layout already knows which form it is in.
        grid.inlineShareMenu = inlineShareMenu;
        grid.resize(375, 300);
        grid.show();
        grid.collectionView()->layoutIfNeeded();
        auto* header = qobject_cast<SharingCollectionViewHeader*>(
            grid.collectionView()->supplementaryView(SupplementaryKind::header, 0));
        QVERIFY(header);
        QCOMPARE(header->closeButton->isVisible(), inlineShareMenu);
        QCOMPARE(header->headerLabel->alignment(), Qt::AlignCenter);
        QCOMPARE(header->width(), 375);
        QCOMPARE(header->closeButton->accessibleName(), QStringLiteral("Close"));
        QSignalSpy closed(&AppEvents::shared(), &AppEvents::closeShareMenu);
        if (inlineShareMenu)
            QTest::mouseClick(header->closeButton.data(), Qt::LeftButton);
        // The close button is only clicked in the inline case. In full-screen mode the zero count
        // confirms that nothing else emitted closeShareMenu.
        QCOMPARE(closed.size(), inlineShareMenu ? 1 : 0);
    }

    void twoQuickTapsReachTheDelegateEachWithItsService()
    {
        ScreenEnvironment environment;
        Grid host(375);
        HeldDelegate delegate;
        // Both a delegate and a tobble must be set before a tap does anything, as the next test
        // shows.
        host.grid.delegate.set(&delegate);
        host.grid.tobble = firstTobble();
        QTest::mouseClick(host.cell(SharingService::copyGif)->socialButton.data(), Qt::LeftButton);
        QTest::mouseClick(host.cell(SharingService::downloadVideo)->socialButton.data(), Qt::LeftButton);
        const QString name = firstTobble().name();
        // Both taps reached the delegate while the first share was still suspended, each with its
        // own service, so a tap does not wait for an earlier share to end.
        QCOMPARE(delegate.started, (QStringList {u"copyGif "_qs + name, u"downloadVideo "_qs + name}));
        // One emission resumes both suspended shares; QTRY_COMPARE then waits for both coroutines
        // to finish.
        emit delegate.released();
        QTRY_COMPARE(delegate.finished, 2);
    }

    void tapsWithoutATobbleOrADelegateDoNothing()
    {
        ScreenEnvironment environment;
        Grid host(375);
        HeldDelegate delegate;
        host.grid.delegate.set(&delegate);
        // No tobble set yet: the tap must not reach the delegate.
        QTest::mouseClick(host.cell(SharingService::copyGif)->socialButton.data(), Qt::LeftButton);
        QVERIFY(delegate.started.isEmpty());
        host.grid.tobble = firstTobble();
        // Now a tobble but a null delegate: the tap must again reach no one.
        host.grid.delegate.set<HeldDelegate>(nullptr);
        QTest::mouseClick(host.cell(SharingService::copyGif)->socialButton.data(), Qt::LeftButton);
        QVERIFY(delegate.started.isEmpty());
    }

    void serviceCellsAreNamedButtonsInTheirInactiveLook_data()
    {
        QTest::addColumn<SharingService>("service");
        QTest::addColumn<QString>("name");
        QTest::newRow("two words") << SharingService::copyGif << u"Copy Gif"_qs;
        QTest::newRow("download") << SharingService::downloadVideo << u"Download Video"_qs;
        QTest::newRow("trailing line break") << SharingService::ios << u"Share"_qs;
        QTest::newRow("mail") << SharingService::email << u"Email"_qs;
    }

    void serviceCellsAreNamedButtonsInTheirInactiveLook()
    {
        QFETCH(SharingService, service);
        QFETCH(QString, name);
        ScreenEnvironment environment(13);
        Grid host(375);
        SharingCollectionViewCell* cell = host.cell(service);
        QVERIFY(cell);
        SocialSelectorButton* button = cell->socialButton;
        QCOMPARE(button->accessibleName(), name);
        // Any policy other than NoFocus lets keyboard users reach the button.
        QVERIFY(button->focusPolicy() != Qt::NoFocus); // Tab or the arrow keys reach it
        // Each button offers at least a 44×44 target.
        QVERIFY(button->width() >= 44 && button->height() >= 44);
        QVERIFY(!button->isActive);
        QCOMPARE(button->shownImage(), SharingServices::iconName(service));
        // In the inactive look the button shows the service's icon on a fully transparent
        // background.
        QCOMPARE(button->shownBackground().alpha(), 0);
        QCOMPARE(cell->serviceNameLabel->text(), SharingServices::rawValue(service));
    }

    void theShareScreenShowsItsTobbleAndTakesTheSharingRequests()
    {
        ScreenEnvironment environment;
        Pushed host;
        QVERIFY(host.screen);
        QTRY_VERIFY(!host.navigation.isTransitioning());
        const Tobble tobble = firstTobble();
        QCOMPARE(host.screen->animatedImageView->accessibleName(), tobble.localizedDescription);
        QVERIFY(host.screen->sharingServiceViewController);
        QCOMPARE(host.screen->sharingServiceViewController->tobble->name(), tobble.name());
        // While pushed, the share screen is the sharing manager's sharing delegate and error
        // delegate, and also the grid's delegate.
        QCOMPARE(sharingManager().sharingDelegate.object(), host.screen);
        QCOMPARE(sharingManager().errorDelegate.object(), host.screen);
        QCOMPARE(host.screen->sharingServiceViewController->delegate.object(), host.screen);
        // Back on the main screen, the main screen answers again.
        host.navigation.popViewController(false);
        QTRY_VERIFY(!host.navigation.isTransitioning());
        // After the pop, the manager's sharing delegate is whatever controller is on top again.
        QCOMPARE(sharingManager().sharingDelegate.object(), host.navigation.topViewController());
    }

    void aTappedServiceRecordsTheTobbleAndShares()
    {
        ScreenEnvironment environment;
        Pushed host;
        QTRY_VERIFY(!host.navigation.isTransitioning());
        QSignalSpy shared(&AppEvents::shared(), &AppEvents::tobbleShared);
        auto* grid = host.screen->sharingServiceViewController.data();
        // Forces a layout so the grid's buttons exist before they are searched.
        grid->collectionView()->layoutIfNeeded();
        SocialSelectorButton* copy = nullptr;
        // Keeps the last button named "Copy Gif"; stays null if there is none.
        for (auto* button : grid->findChildren<SocialSelectorButton*>())
            copy = button->accessibleName() == u"Copy Gif"_qs ? button : copy;
        QVERIFY(copy);
        copy->setFocus();
        // Space on the focused button acts like a tap.
        QTest::keyClick(copy, Qt::Key_Space);
        QCOMPARE(shared.size(), 1);
        // The first argument of the first emission carries the shared Tobble.
        QCOMPARE(shared.first().first().value<Tobble>().name(), firstTobble().name());
    }

    void escapeLeavesTheShareScreen()
    {
        ScreenEnvironment environment;
        Pushed host;
        QTRY_VERIFY(!host.navigation.isTransitioning());
        // Escape goes to the grid's collection view and must pop the share screen, leaving only
        // the main screen.
        QTest::keyClick(host.screen->sharingServiceViewController->collectionView(), Qt::Key_Escape);
        QTRY_COMPARE(host.navigation.viewControllers().size(), 1);
    }

    // The panel's grid is the same grid: a tap there shares the panel's tobble, then closes it.
    void theMainScreensPanelSharesThroughTheSameGridAndCloses()
    {
        ScreenEnvironment environment;
        NavigationController navigation(new AppViewController);
        navigation.resize(390, 844);
        navigation.show();
        auto* screen = qobject_cast<AppViewController*>(navigation.topViewController());
        screen->layoutIfNeeded();
        QVERIFY(screen->sharingServiceViewController);
        // The main screen hosts the same grid type inside its menuView, and the main screen is
        // both its delegate and the manager's sharing delegate.
        QCOMPARE(screen->sharingServiceViewController->parentWidget(), screen->menuView.data());
        QCOMPARE(screen->sharingServiceViewController->delegate.object(), screen);
        QCOMPARE(sharingManager().sharingDelegate.object(), screen);
        screen->openMenu();
        screen->showTintView();
        // Waits until the menu is fully open before sharing, so the close that follows starts from
        // the open state.
        QTRY_VERIFY(screen->menuOpen && !screen->isAnimating());
        screen->sharingServiceViewController->tobble = firstTobble();
        QSignalSpy shared(&AppEvents::shared(), &AppEvents::tobbleShared);
        // Facebook shares a link at once: no download to wait for.
        screen->sharingServiceViewController->didSelectSharingService(SharingService::facebook);
        QCOMPARE(shared.size(), 1);
        QTRY_VERIFY(!screen->menuOpen && !screen->isAnimating());
        // After the share the menu closes and its tint view is hidden again.
        QVERIFY(screen->tintView->isHidden());
    }

    void aShareRequestShowsTheShareScreenAndChoosesTheService_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("sheet");
        // Each row gives the service's case name and the objectName of the sheet expected to end
        // up alone on top.
        QTest::newRow("ios: the share sheet") << u"ios"_qs << u"activityViewController"_qs;
        QTest::newRow("messenger: the share sheet") << u"messenger"_qs << u"activityViewController"_qs;
        QTest::newRow("whatsapp: the open-in menu") << u"whatsapp"_qs << u"openInMenu"_qs;
    }

    // A request from outside the window does what the user's taps do: the tobble's share screen
    // over the main screen, the tobble made a favorite, and the service's sheet on top, alone.
    void aShareRequestShowsTheShareScreenAndChoosesTheService()
    {
        QFETCH(QString, service);
        QFETCH(QString, sheet);
        ScreenEnvironment environment(13);
        // FakeSystemScreens is kept alive for the whole test, in addition to the environment.
        FakeSystemScreens screens;
        const Tobble tobble = firstTobble();
        // fromCaseName is dereferenced here, so each row's service must be a known case name.
        placeAsset(tobble, *SharingServices::fromCaseName(service));
        BusyWindow busy;
        QSignalSpy shared(&AppEvents::shared(), &AppEvents::tobbleShared);

        // On success the result holds a sentence describing what was done. On refusal it holds an
        // error with a message and a code.
        const auto shown = ShareRequest::perform(*busy.navigation, tobble.name(), service);

        QVERIFY(shown);
        QCOMPARE(*shown, u"Zibbit shows the share screen of "_qs + tobble.name() + u" and chooses "_qs + service);
        // Two controllers: the picker is gone and the share screen now sits over the main screen.
        QCOMPARE(busy.navigation->viewControllers().size(), 2);
        auto* screen = qobject_cast<ShareViewController*>(busy.navigation->topViewController());
        QVERIFY(screen);
        QCOMPARE(screen->tobble->name(), tobble.name());
        // Performing the request emits tobbleShared once with the requested tobble.
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared.first().first().value<Tobble>().name(), tobble.name());
        // The sheet appears asynchronously. QTRY waits until exactly one is visible, meaning the
        // earlier alert is gone and only the service's sheet remains.
        QTRY_COMPARE(busy.openSheets().size(), 1);
        QCOMPARE(busy.openSheets().first()->objectName(), sheet);
    }

    void aShareRequestTheWindowCannotServeChangesNothing_data()
    {
        QTest::addColumn<QString>("tobble");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<ShareRefusal::Code>("code");
        using enum ShareRefusal::Code;
        // A null tobble column means the row uses a real tobble, so only the service is at fault.
        QTest::newRow("unknown tobble") << u"nobody"_qs << u"ios"_qs << u"there is no tobble named nobody"_qs
                                        << unknownTobble;
        QTest::newRow("unknown service") << QString() << u"fax"_qs << u"Zibbit offers no fax on this desktop"_qs
                                         << notOffered;
        QTest::newRow("service this desktop lacks")
            << QString() << u"email"_qs << u"Zibbit offers no email on this desktop"_qs << notOffered;
    }

    void aShareRequestTheWindowCannotServeChangesNothing()
    {
        QFETCH(QString, tobble);
        QFETCH(QString, service);
        QFETCH(QString, reason);
        QFETCH(ShareRefusal::Code, code);
        // With five services the grid lacks email, which gives the row for a service this desktop
        // does not offer.
        ScreenEnvironment environment(5);
        FakeSystemScreens screens;
        BusyWindow busy;
        QSignalSpy shared(&AppEvents::shared(), &AppEvents::tobbleShared);
        const auto shown
            = ShareRequest::perform(*busy.navigation, tobble.isNull() ? firstTobble().name() : tobble, service);
        QVERIFY(!shown);
        QCOMPARE(shown.error().message, reason);
        QCOMPARE(shown.error().code, code);
        // A refusal leaves everything as BusyWindow set it: the picker still on top, the alert
        // still open, and nothing shared.
        QCOMPARE(busy.navigation->viewControllers().size(), 2);
        QVERIFY(qobject_cast<SkinToneViewController*>(busy.navigation->topViewController()));
        QCOMPARE(busy.openSheets().size(), 1);
        QCOMPARE(shared.size(), 0);
    }

    void withoutATobbleTheScreenLogsAndTheGridStillShows()
    {
        ScreenEnvironment environment;
        // Records error-level log messages for as long as the recorder is in scope; the screen
        // logs one when it has no tobble.
        ScopedLogRecorder recorder(LogLevel::error);
        ShareViewController screen;
        screen.resize(390, 844);
        screen.show();
        QVERIFY(recorder.messages().contains(u"problem with tobble or tobble assets"_qs));
        QVERIFY(screen.sharingServiceViewController);
        QVERIFY(screen.sharingServiceViewController->isVisible());
    }

    // A new user starts at "All Tones"; a choice gives one haptic, is stored and published, and is
    // what the screen and the main screen's tones button show from then on.
    void aSkinToneChoiceIsKeptAndGivesOneHapticPerChoice()
    {
        ScreenEnvironment environment;
        FakeSelectionFeedback haptics;
        // Installs the fake haptics for the rest of the test; the result is kept so the
        // installation stays in force.
        const auto installed = Platform::install(haptics);
        QList<int> published;
        QObject owner;
        // owner is a local object passed to subscribe with the handler. The handler records every
        // published option in order.
        AppEvents::subscribe(&AppEvents::skinToneChanged, &owner, [&](int option) { published.append(option); });
        NavigationController navigation(new ViewController);
        navigation.resize(390, 844);
        navigation.show();
        // Pushes a new picker without animation and waits for the stack to settle; returns null on
        // timeout.
        const auto open = [&] {
            auto* picker = new SkinToneViewController;
            navigation.pushViewController(picker, false);
            return QTest::qWaitFor([&] { return !navigation.isTransitioning(); }) ? picker : nullptr;
        };
        // Indices of the checked option buttons, so exactly one chosen option gives a one-element
        // list.
        const auto selected = [](SkinToneViewController* picker) {
            QList<int> on;
            for (int index = 0; index < SkinToneViewController::optionCount; ++index)
                if (picker->buttons().at(size_t(index))->isChecked())
                    on.append(index);
            return on;
        };
        SkinToneViewController* picker = open();
        QVERIFY(picker);
        QCOMPARE(selected(picker), QList<int> {0});
        // The recorder is created after the first open, so it captures only what the clicks log.
        ScopedLogRecorder recorder(LogLevel::warning);
        QTest::mouseClick(picker->btnSkinToneOption4.data(), Qt::LeftButton);
        QCOMPARE(selected(picker), QList<int> {4});
        // The clicked option must be checked and must not be left in the pressed state.
        QVERIFY(!picker->btnSkinToneOption4->isDown());
        QCOMPARE(haptics.changes, 1);
        QVERIFY(recorder.messages().contains(u"toggleSkinToneButton:4"_qs));
        QCOMPARE(DataStore::shared().skinTone(), 4);
        // Clicking the already chosen option keeps it, still gives a haptic and publishes it
        // again.
        QTest::mouseClick(picker->btnSkinToneOption4.data(), Qt::LeftButton);
        QCOMPARE(selected(picker), QList<int> {4});
        QCOMPARE(haptics.changes, 2);
        // toggle() does not go through a mouse press or key press, yet it still changes the choice
        // and publishes it.
        picker->btnSkinToneOption2->toggle(); // an assistive tool's toggle action: no click
        QCOMPARE(selected(picker), QList<int> {2});
        picker->btnSkinToneOption6->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker->btnSkinToneOption6.data(), Qt::Key_Space);
        // Every choice is published, including the repeated 4 and the toggle: clicks, toggle and
        // Space all count.
        QCOMPARE(published, (QList<int> {4, 4, 2, 6}));
        navigation.popViewController(false);
        QTRY_VERIFY(!navigation.isTransitioning());
        // A fresh picker reads the stored choice, so it opens on 6.
        picker = open();
        QVERIFY(picker);
        QCOMPARE(selected(picker), QList<int> {6});
    }

    void theOptionsAreNamedForTheirTones()
    {
        ScreenEnvironment environment;
        SkinToneViewController picker;
        QStringList names;
        for (QPushButton* button : picker.buttons())
            names.append(button->accessibleName());
        // The list order matches the option indices 0 to 6 used by the picker and by
        // chooseSkinTone.
        QCOMPARE(names,
            (QStringList {u"All Tones"_qs, u"Yellow"_qs, u"Light"_qs, u"Medium-Light"_qs, u"Medium"_qs,
                u"Medium-Dark"_qs, u"Dark"_qs}));
    }

    void theTonesButtonSaysTheChosenTone()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        auto* screen = window.findChild<AppViewController*>();
        QCOMPARE(screen->tonesButton->accessibleDescription(), u"Showing: All Tones"_qs);
        chooseSkinTone(3);
        QCOMPARE(screen->tonesButton->option(), 3);
        QCOMPARE(screen->tonesButton->accessibleName(), u"Skin Tones"_qs);
        QCOMPARE(screen->tonesButton->accessibleDescription(), u"Showing: Medium-Light"_qs);
    }

    // A toned tobble's share screen offers its six tones; one switches what is shown and sent, and
    // leaves the stored choice alone.
    void aSwatchSwitchesTheToneForOneSend()
    {
        ScreenEnvironment environment;
        // Stored choice 1 is Yellow. The test later checks that it is still 1 after a swatch is
        // used.
        DataStore::shared().setSkinTone(1);
        const ShareScreenOf shown(u"love-kiss-peach"_qs);
        ShareViewController* screen = shown.screen();
        QVERIFY(screen);
        // The swatches skip "All Tones", so swatch i stands for option i + 1: swatch 2 is
        // Medium-Light and swatch 5 is Dark.
        const QList<SkinToneSwatch*> swatches = screen->toneRow->swatches();
        QStringList names;
        for (SkinToneSwatch* swatch : swatches) {
            names.append(swatch->accessibleName());
            QVERIFY(swatch->isVisible());
            QCOMPARE(swatch->size(), QSize(44, 44));
            QCOMPARE(swatch->focusPolicy(), Qt::StrongFocus);
        }
        QCOMPARE(names,
            (QStringList {u"Yellow"_qs, u"Light"_qs, u"Medium-Light"_qs, u"Medium"_qs, u"Medium-Dark"_qs, u"Dark"_qs}));
        // The checked swatch follows the tobble's own tone (peach, swatch 2), not the stored
        // choice 1.
        QVERIFY(swatches.at(2)->isChecked());
        swatches.at(5)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(swatches.at(5), Qt::Key_Space);
        // Space on the Dark swatch replaces the tobble on the screen, in the grid and in the
        // image's description.
        QCOMPARE(screen->tobble->name(), u"love-kiss-dark"_qs);
        QCOMPARE(screen->sharingServiceViewController->tobble->name(), u"love-kiss-dark"_qs);
        QCOMPARE(screen->animatedImageView->accessibleName(), u"Blowing a kiss, dark skin tone"_qs);
        QVERIFY(swatches.at(5)->isChecked() && !swatches.at(2)->isChecked());
        QCOMPARE(DataStore::shared().skinTone(), 1);
    }

    // The name under the animation and what a screen reader hears, in the person's language; a
    // name longer than the window is wide ends in "…" and is whole where it is read out.
    void theTobbleIsDescribedInThePersonsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("cut");
        QTest::newRow("German") << u"de_DE"_qs << u"love-kiss-peach"_qs << 390
                                << u"Wirft einen Kuss zu, mittelhelle Hautfarbe"_qs << false;
        QTest::newRow("too long for the narrowest window")
            << u"es_ES"_qs << u"angry-hot-head-brown"_qs << 360
            << u"Cabeza caliente, pelo en llamas, tono de piel oscuro medio"_qs << true;
        QTest::newRow("the same on a desktop")
            << u"es_ES"_qs << u"angry-hot-head-brown"_qs << 1280
            << u"Cabeza caliente, pelo en llamas, tono de piel oscuro medio"_qs << false;
    }

    void theTobbleIsDescribedInThePersonsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(QString, description);
        QFETCH(bool, cut);
        ScreenEnvironment environment;
        // The default locale is switched for this scope only.
        const DefaultLocale shownIn {QLocale(locale)};
        const ShareScreenOf shown(name);
        ShareViewController* screen = shown.screen();
        QVERIFY(screen);
        screen->window()->resize(width, 844);
        const auto* label = screen->findChild<QLabel*>(u"tobbleNameLabel"_qs);
        // QTRY waits for the label to take the new window width after the resize.
        QTRY_COMPARE(label->width(), width);
        QCOMPARE(label->text().endsWith(u'…'), cut);
        QVERIFY(description.startsWith(cut ? label->text().chopped(1) : label->text()));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(screen->animatedImageView->accessibleName(), description);
        // The catalog's description stays in English; only the label and the accessible name are
        // translated.
        QVERIFY(screen->tobble->localizedDescription != description); // the catalog keeps its English
    }

    void aTobbleWithoutTonesShowsNoSwatches()
    {
        ScreenEnvironment environment;
        const ShareScreenOf shown(u"animals-dog-pant"_qs);
        ShareViewController* screen = shown.screen();
        QVERIFY(screen && screen->toneRow->swatches().isEmpty());
    }

    void aMissingOptionIsLoggedAndTheOthersStillClear()
    {
        ScreenEnvironment environment;
        SkinToneViewController picker;
        picker.show();
        // Deletes the option 3 button, so the picker has to handle a missing entry.
        delete picker.btnSkinToneOption3.data();
        ScopedLogRecorder recorder(LogLevel::error);
        // Toggling the deleted option logs an error but still unchecks the other buttons, option 0
        // included.
        picker.toggleSkinToneButton(3);
        QVERIFY(recorder.messages().contains(u"buttons[3] == nil??"_qs));
        QVERIFY(!picker.btnSkinToneOption0->isChecked());
    }

    // The button under the name says what a press does; Space on it pins, and again unpins.
    void thePinButtonPinsAndUnpinsByKeyboard()
    {
        ScreenEnvironment environment;
        // The fourth tobble of section 1.
        const Tobble tobble = tobbles().tobbles().value(1).value(3);
        ShareScreenOf shown(tobble.name());
        ShareViewController* screen = shown.screen();
        QVERIFY(screen);
        auto* pin = screen->findChild<QPushButton*>(u"pinButton"_qs);
        QVERIFY(pin);
        QCOMPARE(pin->accessibleName(), u"Pin to Favorites"_qs);
        QCOMPARE(pin->focusPolicy(), Qt::StrongFocus);
        pin->setFocus();
        QTest::keyClick(pin, Qt::Key_Space);
        QVERIFY(tobbles().isPinned(tobble.name()));
        // Pinning moves the tobble to the front of section 0, and the button turns into "Unpin"
        // both on screen and for assistive tools.
        QCOMPARE(tobbles().tobbles().front().front().name(), tobble.name());
        QCOMPARE(pin->text(), u"Unpin"_qs);
        QCOMPARE(pin->accessibleName(), u"Unpin"_qs);
        QTest::keyClick(pin, Qt::Key_Space);
        QVERIFY(!tobbles().isPinned(tobble.name()));
        QCOMPARE(pin->accessibleName(), u"Pin to Favorites"_qs);
    }

    // A pin that cannot be stored says so and leaves the button as it was.
    void aPinThatCannotBeStoredIsShown()
    {
        ScreenEnvironment environment;
        const Tobble tobble = firstTobble();
        ShareScreenOf shown(tobble.name());
        ShareViewController* screen = shown.screen();
        QVERIFY(screen);
        // From here on every preference update fails as busy, so the pin click cannot be stored.
        environment.standard.updateFailure = PreferenceError {PreferenceError::Code::busy, u"database is locked"_qs};
        screen->findChild<QPushButton*>(u"pinButton"_qs)->click();
        QVERIFY(!tobbles().isPinned(tobble.name()));
        // The HUD shows a single error whose subtitle names the tobble and repeats the store's
        // message.
        QTRY_COMPARE(environment.hud.whats(), QStringList {u"error"_qs});
        QCOMPARE(environment.hud.calls.front().subtitle,
            std::optional(tobble.localizedDescription + u" could not be pinned: database is locked"));
        // The button still offers pinning, because the pin never took effect.
        QCOMPARE(screen->findChild<QPushButton*>(u"pinButton"_qs)->accessibleName(), u"Pin to Favorites"_qs);
    }

    // The Menu key on a focused sticker opens its menu; Enter pins it and the favorites page shows
    // it first. On a pinned one the menu offers "Unpin".
    void aStickersMenuPinsAndUnpinsByKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    void aStickersMenuPinsAndUnpinsByKeyboard()
    {
        QFETCH(QSize, size);
        ScreenEnvironment environment;
        SceneWindow window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        std::optional<Tobble> tobble;
        // Waits until some visible cell holds a tobble in row 2 and remembers that tobble.
        QTRY_VERIFY([&] {
            for (auto* cell : window.findChildren<TobblesCollectionViewCell*>())
                if (cell->tobble && cell->tobble->row == 2 && cell->isVisible())
                    tobble = cell->tobble;
            return tobble.has_value();
        }());
        // Cells are looked up again on each use because pinning can rebuild the grid. They are
        // matched by tobble, not kept as pointers.
        const auto cellOf = [&]() -> TobblesCollectionViewCell* {
            for (auto* cell : window.findChildren<TobblesCollectionViewCell*>())
                if (cell->tobble == tobble && cell->isVisible())
                    return cell;
            return nullptr;
        };
        // Two passes over the same sticker: the first menu offers and performs the pin, and the
        // second offers and performs the unpin.
        for (const QString& expected : {u"Pin to Favorites"_qs, u"Unpin"_qs}) {
            QTRY_VERIFY(cellOf());
            OverlayButton* button = cellOf()->button();
            button->setFocus();
            // The Menu key goes to the window handle, so it passes through the window's normal key
            // handling to the focused button.
            QTest::keyClick(window.windowHandle(), Qt::Key_Menu);
            const auto pinMenu = [&] { return window.findChild<QMenu*>(u"favoritePinMenu"_qs); };
            QTRY_VERIFY(pinMenu() && pinMenu()->isVisible());
            QMenu* menu = pinMenu();
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().front()->text(), expected);
            // Only the first pass, with the "Pin to Favorites" menu, saves a screenshot, named
            // after the data tag.
            if (expected == u"Pin to Favorites") {
                QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
                const QString path = QStringLiteral(SCREENSHOT_DIR "/pin-menu-")
                    + QLatin1StringView(QTest::currentDataTag()) + u".png";
                // Grabs the whole screen and crops it to the window's geometry, so the popup menu,
                // a separate window, is in the picture.
                QVERIFY(window.screen()->grabWindow(0).copy(window.geometry()).save(path));
            }
            QTest::keyClick(menu, Qt::Key_Return);
            // After Enter the menu is gone from the window's children, not merely hidden.
            QTRY_VERIFY(!window.findChild<QMenu*>(u"favoritePinMenu"_qs));
            QCOMPARE(tobbles().isPinned(tobble->name()), expected == u"Pin to Favorites");
        }
        QCOMPARE(tobbles().tobbles().front().indexOf(*tobble), 0); // unpinned, it stands first as if just sent
    }

    // A long press (a touch screen's right click) opens the menu, and its release picks nothing.
    void aLongPressOpensTheMenuWithoutPicking()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.resize(390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy selected(&AppEvents::shared(), &AppEvents::tobbleSelected);
        const auto cellShown = [&] {
            const auto* shown = window.findChild<TobblesCollectionViewCell*>();
            return shown && shown->tobble && shown->isVisible();
        };
        QTRY_VERIFY(cellShown());
        auto* cell = window.findChild<TobblesCollectionViewCell*>();
        // The press is held until the menu appears; only then is the button released.
        QTest::mousePress(cell->button(), Qt::LeftButton);
        QTRY_VERIFY(window.findChild<QMenu*>(u"favoritePinMenu"_qs));
        QTest::mouseRelease(cell->button(), Qt::LeftButton);
        // The release after the menu opened must not select the sticker.
        QCOMPARE(selected.size(), 0);
    }

    void screenshotsAtPhoneAndDesktopSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("services");
        QTest::addColumn<QString>("screen"); // the share screen, the skin tones, or the main screen's grid
        QTest::addColumn<int>("skinTone");
        QTest::addColumn<QString>("locale");
        // Each row gives the size, the service count, the screen to show, the stored skin tone and
        // the locale; the data tag becomes the file name.
        QTest::newRow("share-phone") << QSize(390, 844) << 13 << u"share"_qs << 0 << u"C"_qs;
        QTest::newRow("share-desktop") << QSize(1280, 800) << 13 << u"share"_qs << 0 << u"C"_qs;
        QTest::newRow("share-phone-fewest") << QSize(390, 844) << 5 << u"share"_qs << 0 << u"C"_qs;
        QTest::newRow("share-pinned-phone") << QSize(390, 844) << 5 << u"pinned"_qs << 0 << u"C"_qs;
        QTest::newRow("share-pinned-desktop") << QSize(1280, 800) << 5 << u"pinned"_qs << 0 << u"C"_qs;
        QTest::newRow("tones-phone") << QSize(390, 844) << 5 << u"tones"_qs << 4 << u"C"_qs;
        QTest::newRow("tones-desktop") << QSize(1280, 800) << 5 << u"tones"_qs << 4 << u"C"_qs;
        QTest::newRow("love-medium-phone") << QSize(390, 844) << 5 << u"grid"_qs << 4 << u"C"_qs;
        QTest::newRow("love-medium-desktop") << QSize(1280, 800) << 5 << u"grid"_qs << 4 << u"C"_qs;
        QTest::newRow("share-phone-de") << QSize(390, 844) << 13 << u"share"_qs << 0 << u"de_DE"_qs;
        QTest::newRow("share-desktop-ar") << QSize(1280, 800) << 13 << u"share"_qs << 0 << u"ar_EG"_qs;
    }

    void screenshotsAtPhoneAndDesktopSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, services);
        QFETCH(QString, screen);
        QFETCH(int, skinTone);
        QFETCH(QString, locale);
        // The locale and then the environment are set before the window is built, so the window is
        // created with them in force.
        const DefaultLocale shown {QLocale(locale)};
        ScreenEnvironment environment(services);
        // The tone is stored before the window exists, so the grid and the picker open showing it.
        DataStore::shared().setSkinTone(skinTone);
        SceneWindow window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (screen == u"tones")
            window.findChild<AppViewController*>()->presentTonesView();
        else if (screen == u"share" || (screen == u"pinned" && tobbles().pin(firstTobble())))
            AppEvents::publishTobbleSelected(firstTobble());
        auto* navigation = window.findChild<NavigationController*>();
        QTRY_VERIFY(!navigation->isTransitioning());
        // A further 100 ms once the navigation is idle, so painting can finish before the grab.
        QTest::qWait(100);
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString path = QStringLiteral(SCREENSHOT_DIR "/") + QLatin1StringView(QTest::currentDataTag()) + u".png";
        // On failure the message names the path that could not be written.
        QVERIFY2(window.grab().save(path), qPrintable(path));
    }
};

QTEST_MAIN(TestShareScreen)
#include "tst_sharescreen.moc"
