/*
 * Checks the full-window demo video player as the options screen and the help pages open it:
 * playing to the end, reuse, a missing clip, closing, keyboard use and screenshots. The test
 * object writes a half-second clip and a three-second clip into temporary folders once per run.
 * BundleOverride points the screens at one of those folders through an environment variable for
 * the length of its scope. Host builds an options screen over a root screen, with MediaScreens
 * installed. The player is reached through the options screen's playerController or by searching
 * the window's children, and its controls are found by object name through control().
 */
#include "media/MediaScreensModule.h"
#include "media/PlayerButton.h"
#include "media/PlayerViewController.h"
#include "media/VideoFrameView.h"
#include "media/WebViewController.h"
#include "support/MediaFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/NavigationController.h"
#include "views/options/OptionsRow.h"
#include "views/options/OptionsViewController.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A bundle holding only the demo clip, of the given length.
struct ClipBundle
{
    // Writes the clip under a fixed file name into a fresh temporary folder. made records whether
    // this succeeded and is checked in initTestCase; the folder is removed together with the
    // bundle.
    explicit ClipBundle(int milliseconds)
    {
        made = MediaFixtures::writeClip(folder.filePath(u"walkthroughpiece23.mp4"_s), milliseconds);
    }
    QTemporaryDir folder;
    bool made = false;
};

// The resources the screens look in for the length of a scope.
struct BundleOverride
{
    // Sets the bundle folder on construction and clears it on destruction, so only calls made
    // within the scope see it. Several tests close the scope right after starting playback, so the
    // clip has to be found at that moment.
    explicit BundleOverride(const QString& path) { qputenv("ZIBBIT_BUNDLE_DIR", path.toUtf8()); }
    ~BundleOverride() { qunsetenv("ZIBBIT_BUNDLE_DIR"); }
};

// The options screen over a plain root screen, in a window of phone size.
struct Host
{
    MediaScreensModule media;
    // Members are initialised in the order they are declared, so media exists before it is
    // installed. The returned scope is kept for the Host's lifetime.
    SharedSlot<MediaScreens>::Scope installedMedia = MediaScreens::install(media);

    // navigation is declared after options, so options already exists when the constructor pushes
    // it, unanimated, over the root.
    Host()
        : navigation(new ViewController)
    {
        navigation.resize(390, 844);
        navigation.show();
        navigation.pushViewController(options, false);
    }
    // Keeps only the players that are currently visible among all PlayerViewController descendants
    // of the window.
    QList<PlayerViewController*> visiblePlayers() const
    {
        QList<PlayerViewController*> shown;
        for (PlayerViewController* player : navigation.findChildren<PlayerViewController*>())
            if (player->isVisible())
                shown << player;
        return shown;
    }
    PlayerViewController* optionsPlayer() const
    {
        // Null while the options screen holds no player, or holds one of another type.
        return qobject_cast<PlayerViewController*>(options->playerController);
    }

    OptionsViewController* options = new OptionsViewController;
    NavigationController navigation;
};

// Finds a player's control by object name; the result is null if none matches.
template <typename T>
T* control(PlayerViewController* player, const QString& name)
{
    return player->findChild<T*>(name);
}

} // namespace

// The demo video's full-window player, as the options screen and the help pages use it.
class TestVideoPlayer : public QObject
{
    Q_OBJECT

public:
    // initMain runs before the application object is created, which is when the OpenGL
    // context-sharing attribute has to be set.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    // Every test needs the clips, so a failure to write them stops the run here.
    void initTestCase()
    {
        QVERIFY2(m_shortClip.made, "ffmpeg makes the half-second clip");
        QVERIFY2(m_longClip.made, "ffmpeg makes the three-second clip");
    }

    void theOptionsClipPlaysToItsEndAndThePlayerCloses_data()
    {
        QTest::addColumn<bool>("controls");
        // One row opens the player by clicking the options row, with controls; the other calls
        // playDemoVideo without them.
        QTest::newRow("from the row, with controls") << true;
        QTest::newRow("without controls") << false;
    }

    void theOptionsClipPlaysToItsEndAndThePlayerCloses()
    {
        QFETCH(bool, controls);
        ScreenEnvironment environment;
        Host host;
        // Captures log entries for the rest of the test.
        ScopedLogRecorder recorder(LogLevel::info);
        {
            const BundleOverride bundle(m_shortClip.folder.path());
            if (controls)
                QTest::mouseClick(host.navigation.findChild<OptionsRow*>(u"options-how-to-use"_s), Qt::LeftButton);
            else
                host.options->playDemoVideo(false);
        }
        PlayerViewController* player = host.optionsPlayer();
        QVERIFY(player->isPresented());
        QVERIFY(player->isVisible());
        QCOMPARE(player->geometry().size(), host.navigation.size());
        QCOMPARE(control<QWidget>(player, u"playbackControls"_s)->isVisible(), controls);
        QVERIFY2(control<PlayerButton>(player, u"closeButton"_s)->isVisible(), "a phone has no Escape key");
        // The spy is attached after presentation, so it sees only the statuses that follow.
        QSignalSpy status(player->player(), &QMediaPlayer::mediaStatusChanged);

        // The player is expected to hide itself after the end of media. The long timeout allows
        // for slow start-up of the media backend.
        QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 15000);
        QVERIFY(status.contains(QVariantList {QVariant::fromValue(QMediaPlayer::EndOfMedia)}));
        QVERIFY2(!control<VideoFrameView>(player, u"videoFrame"_s)->frame().isNull(), "the clip's frames were shown");
        QVERIFY(!player->isPresented());
        QCOMPARE(recorder.messages().count(u"Video Finished"_s), 1);
        QCOMPARE(recorder.messages().last(), u"Video Finished"_s); // after the row's own line, if any
        // The finishing line is logged at info level and tagged with the function that handled the
        // end.
        QCOMPARE(recorder.sink().entries().last().level, spdlog::level::info);
        QCOMPARE(recorder.sink().entries().last().function, u"playerDidFinishPlaying(note:)"_s);
        // Closing returns to the options screen, not to the root.
        QCOMPARE(host.navigation.topViewController(), host.options);
    }

    void theOptionsPlayerIsMadeOnceAndPlaysAgain()
    {
        ScreenEnvironment environment;
        Host host;
        const BundleOverride bundle(m_shortClip.folder.path());
        QPointer<PlayerViewController> player;
        // In the second round the call must reuse the first player, leaving one
        // PlayerViewController in the window.
        for (int round = 0; round < 2; ++round) {
            host.options->playDemoVideo(true);
            if (round == 0)
                player = host.optionsPlayer();
            QVERIFY(player);
            QCOMPARE(host.optionsPlayer(), player);
            QVERIFY(player->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 15000);
        }
        QCOMPARE(host.navigation.findChildren<PlayerViewController*>().size(), 1);
    }

    void aMissingClipIsLoggedAndNothingShows_data()
    {
        QTest::addColumn<bool>("fromHelpPage");
        QTest::addColumn<QString>("function");
        // The function column is the tag the not-found line must carry for each caller.
        QTest::newRow("options screen") << false << "playDemoVideo(controls:)";
        QTest::newRow("help page") << true << "playDemoVideo()";
    }

    void aMissingClipIsLoggedAndNothingShows()
    {
        QFETCH(bool, fromHelpPage);
        QFETCH(QString, function);
        ScreenEnvironment environment;
        Host host;
        // An empty temporary folder as the bundle makes the clip missing.
        QTemporaryDir empty;
        const BundleOverride bundle(empty.path());
        // Entries are recorded at error level, and the expected list is exactly the not-found
        // line.
        ScopedLogRecorder recorder(LogLevel::error);
        if (fromHelpPage) {
            auto* page = new WebViewController;
            host.navigation.pushViewController(page, false);
            page->playDemoVideo();
        } else {
            host.options->playDemoVideo(true);
        }
        QCOMPARE(recorder.messages(), QStringList {u"walkthroughpiece23.mp4 not found"_s});
        QCOMPARE(recorder.sink().entries().first().function, function);
        // A short wait lets any queued presentation happen before checking that none did.
        QTest::qWait(50);
        QVERIFY(host.visiblePlayers().isEmpty());
        QVERIFY2(!host.options->playerController, "nothing to play, no player made");
    }

    void theHelpPagePlayerStaysAfterTheEndUntilClosed()
    {
        ScreenEnvironment environment;
        Host host;
        const BundleOverride bundle(m_shortClip.folder.path());
        auto* page = new WebViewController;
        host.navigation.pushViewController(page, false);
        page->playDemoVideo();
        QCOMPARE(host.visiblePlayers().size(), 1);
        QPointer<PlayerViewController> player = host.visiblePlayers().first();
        // The help page makes its own player, separate from the options screen's.
        QVERIFY(player != host.optionsPlayer());
        QVERIFY(control<QWidget>(player, u"playbackControls"_s)->isVisible());
        QSignalSpy status(player->player(), &QMediaPlayer::mediaStatusChanged);
        QTRY_VERIFY_WITH_TIMEOUT(status.contains(QVariantList {QVariant::fromValue(QMediaPlayer::EndOfMedia)}), 15000);
        // Waiting past a transition's length shows that this player does not close itself after
        // the end.
        QTest::qWait(NavigationController::transitionMs + 100);
        QVERIFY(player->isVisible());

        QTest::mouseClick(control<PlayerButton>(player, u"closeButton"_s), Qt::LeftButton);
        QTRY_VERIFY(!player); // gone once closed
        QCOMPARE(host.navigation.topViewController(), page);
    }

    void theControlsWorkFromTheKeyboard()
    {
        ScreenEnvironment environment;
        Host host;
        host.navigation.activateWindow();
        // Key events need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&host.navigation));
        {
            const BundleOverride bundle(m_longClip.folder.path());
            host.options->playDemoVideo(true);
        }
        PlayerViewController* player = host.optionsPlayer();
        auto* play = control<PlayerButton>(player, u"playPauseButton"_s);
        auto* slider = control<QSlider>(player, u"positionSlider"_s);
        auto* close = control<PlayerButton>(player, u"closeButton"_s);
        // Each control needs an accessible name, strong focus and at least 44×44 pixels, so it
        // works as a touch target.
        for (QWidget* each :
            {static_cast<QWidget*>(play), static_cast<QWidget*>(slider), static_cast<QWidget*>(close)}) {
            QVERIFY(!each->accessibleName().isEmpty());
            QCOMPARE(each->focusPolicy(), Qt::StrongFocus);
            QVERIFY2(each->width() >= 44 && each->height() >= 44, qPrintable(each->objectName()));
        }
        // Play/pause holds focus when the player opens.
        QCOMPARE(QApplication::focusWidget(), play);
        QTRY_COMPARE(player->player()->playbackState(), QMediaPlayer::PlayingState);
        // The button's accessible name is the action it will take: Pause while playing, Play while
        // paused.
        QCOMPARE(play->accessibleName(), u"Pause"_s);

        QTest::keyClick(play, Qt::Key_Space);
        QCOMPARE(player->player()->playbackState(), QMediaPlayer::PausedState);
        QCOMPARE(play->accessibleName(), u"Play"_s);
        QCOMPARE(play->glyph(), PlayerButton::Glyph::play);

        QTest::keyClick(play, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), slider);
        // The slider's range is known only once the clip's length has loaded; a maximum over 2000
        // fits the three-second clip.
        QTRY_VERIFY(slider->maximum() > 2000);
        // Slider and player both start at 0, so one Right key step is expected to seek to 1000 ms.
        slider->setValue(0);
        player->player()->setPosition(0);
        QTest::keyClick(slider, Qt::Key_Right);
        QTRY_COMPARE(player->player()->position(), qint64(1000));

        // Escape from the slider closes the player.
        QTest::keyClick(slider, Qt::Key_Escape);
        QTRY_VERIFY(!player->isVisible());
        QCOMPARE(host.navigation.topViewController(), host.options); // the options screen stays
    }

    void screenshotsAtPhoneAndDesktopSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("player-phone") << QSize(390, 844);
        QTest::newRow("player-desktop") << QSize(1280, 800);
    }

    void screenshotsAtPhoneAndDesktopSizes()
    {
        QFETCH(QSize, size);
        ScreenEnvironment environment;
        Host host;
        host.navigation.resize(size);
        {
            const BundleOverride bundle(m_longClip.folder.path());
            host.options->playDemoVideo(true);
        }
        PlayerViewController* player = host.optionsPlayer();
        // Waits past one second of play so that a real frame is on screen, then pauses to get a
        // still image.
        QTRY_VERIFY(player->player()->position() > 1000);
        player->player()->pause();
        QTest::qWait(100);
        // The data tag, player-phone or player-desktop, is passed as the screenshot's name.
        saveScreenshot(host.navigation, QString::fromLatin1(QTest::currentDataTag()));
    }

private:
    // Made once with the test object, before initTestCase runs, and shared by all tests.
    ClipBundle m_shortClip {500};
    ClipBundle m_longClip {3000};
};

// QTEST_MAIN calls initMain before creating the application, then runs the slots in order.
QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
