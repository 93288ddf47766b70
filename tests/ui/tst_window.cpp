#include "support/ScreenEnvironment.h"
#include "views/HudOverlay.h"
#include "views/NavigationController.h"
#include "views/SceneWindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void windowShowsNavigationBarAndTitleLogo()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* bar = window.findChild<QWidget*>(QStringLiteral("navigationBar"));
        auto* logo = window.findChild<QLabel*>(QStringLiteral("titleLogo"));
        QVERIFY(bar && bar->isVisible());
        QVERIFY(logo && logo->isVisible());
        QCOMPARE(logo->size(), QSize(54, 38));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("appViewController")));
        QVERIFY(!window.hud()->isVisible());
        window.resize(360, 640);
        QCOMPARE(window.width(), 360);
    }

    void hudShowsProgressAndFlashesForTheirDuration()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HudOverlay* hud = window.hud();
        hud->showProgress();
        QVERIFY(hud->isVisible());
        QCOMPARE(hud->geometry(), window.rect());
        QCOMPARE(hud->content(), HudOverlay::Content::progress);
        hud->flash(Hud::Kind::success, QStringLiteral("GIF Copied!"), std::nullopt, std::chrono::milliseconds(100));
        QCOMPARE(hud->content(), HudOverlay::Content::success);
        QCOMPARE(hud->title(), QStringLiteral("GIF Copied!"));
        QTRY_VERIFY(!hud->isVisible());
        // Without a title the subtitle is not shown either: the bare symbol.
        hud->flash(Hud::Kind::error, std::nullopt, QStringLiteral("ignored"), std::chrono::milliseconds(100));
        QCOMPARE(hud->subtitle(), QString());
        hud->hide();
        QVERIFY(!hud->isVisible());
    }

    void hidingTheWindowEntersTheBackground()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy background(&window, &SceneWindow::enteredBackground);
        window.hide();
        QCOMPARE(background.size(), 1);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
