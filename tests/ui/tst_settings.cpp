/*
 * Checks the settings screen that the options menu opens, and the feedbackd-backed selection
 * haptic. Host installs a counting SelectionFeedback through Platform::install for its whole life.
 * It then builds a NavigationController rooted at OptionsViewController and asks that controller
 * to handle sizeSettings, after which the top controller is a SettingsViewController. The D-Bus
 * tests register FeedbackService on a separate named connection to the session bus under
 * FeedbackdSelectionFeedback's path and service name, and check that one selection sends exactly
 * one TriggerFeedback carrying the app id and "button-pressed". A later test checks that with no
 * such service registered, prepare and selectionChanged return without failing the test.
 * Screenshots at phone and desktop sizes close the suite.
 */
#include "linux/FeedbackdSelectionFeedback.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/NavigationController.h"
#include "views/options/OptionsViewController.h"
#include "views/options/PictureChoiceButton.h"
#include "views/options/SettingsViewController.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the ticks the screen asks for.
class CountingFeedback : public SelectionFeedback
{
public:
    // prepared counts calls to prepare() and ticks counts calls to selectionChanged(), so a test
    // can tell a warm-up from an actual tick.
    void prepare() override { ++prepared; }
    void selectionChanged() override { ++ticks; }
    int prepared = 0;
    int ticks = 0;
};

// feedbackd's TriggerFeedback, served on the test's private session bus.
class FeedbackService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sigxcpu.Feedback")
public:
    // One recorded D-Bus call. The class's Q_CLASSINFO gives the interface name under which
    // ExportAllSlots publishes TriggerFeedback.
    struct Call
    {
        QString appId;
        QString event;
    };
    // Kept in arrival order, so calls.first() is the earliest request.
    QList<Call> calls;

public slots:
    // The exported method takes four arguments: the app id, the event name, a hints map and an
    // int, and only the first two are kept. It returns 1 and emits triggered so that a QSignalSpy
    // can stop waiting as soon as the call has arrived over the bus.
    uint TriggerFeedback(const QString& appId, const QString& event, const QVariantMap&, int)
    {
        calls.append({appId, event});
        emit triggered();
        return 1;
    }

signals:
    void triggered();
};

// The settings screen as the options menu opens it.
struct Host
{
    Host()
        : navigation(new OptionsViewController)
    {
        navigation.resize(390, 844);
        navigation.show();
        // Handling sizeSettings is what the options menu does for that item; the test then expects
        // a SettingsViewController on top of the stack.
        qobject_cast<OptionsViewController*>(navigation.topViewController())->handle(OptionsItemAction::sizeSettings);
    }
    SettingsViewController* screen() const
    {
        return qobject_cast<SettingsViewController*>(navigation.topViewController());
    }
    PictureChoiceButton* button(const QString& name) const { return navigation.findChild<PictureChoiceButton*>(name); }

    // Members are built in declaration order and destroyed in reverse, so the counting feedback is
    // installed before the navigation and its screens exist, and it is still installed while they
    // are destroyed.
    CountingFeedback feedback;
    // The Scope returned by install is kept as a member, so the installation lasts exactly as long
    // as the Host.
    SharedSlot<SelectionFeedback>::Scope installedFeedback = Platform::install(feedback);
    NavigationController navigation;
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void theOptionsOpenTheSettingsWithThreeAcrossChosen()
    {
        ScreenEnvironment environment;
        Host host;
        QVERIFY(host.screen());
        // Waits for the push to finish before looking up the buttons, which may not be laid out
        // during the transition.
        QTRY_VERIFY(!host.navigation.isTransitioning());
        PictureChoiceButton* three = host.button(QStringLiteral("left3UpPhoneButton"));
        PictureChoiceButton* four = host.button(QStringLiteral("right4UpPhoneButton"));
        QVERIFY(three && four);
        QVERIFY(three->isChecked());
        QVERIFY(!four->isChecked());
        QCOMPARE(three->accessibleName(), QStringLiteral("Three stickers across"));
        QCOMPARE(four->accessibleName(), QStringLiteral("Four stickers across"));
        // Opening the screen prepares the haptic once but gives no tick until something is chosen.
        QCOMPARE(host.feedback.prepared, 1);
        QCOMPARE(host.feedback.ticks, 0);
    }

    void aTapTicksOnceAndLeavesThreeAcrossChosen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keyboard");
        // The rows cover a mouse tap and a Space press on the four-across button, and a tap on the
        // already chosen three-across one.
        QTest::newRow("tap four across") << "right4UpPhoneButton" << false;
        QTest::newRow("space on four across") << "right4UpPhoneButton" << true;
        QTest::newRow("tap three across") << "left3UpPhoneButton" << false;
    }

    void aTapTicksOnceAndLeavesThreeAcrossChosen()
    {
        QFETCH(QString, button);
        QFETCH(bool, keyboard);
        ScreenEnvironment environment;
        Host host;
        QTRY_VERIFY(!host.navigation.isTransitioning());
        PictureChoiceButton* tapped = host.button(button);
        if (keyboard) {
            tapped->setFocus();
            QTest::keyClick(tapped, Qt::Key_Space);
        } else {
            QTest::mouseClick(tapped, Qt::LeftButton);
        }
        // Whichever button is pressed, there is exactly one tick and three across stays the
        // checked choice.
        QCOMPARE(host.feedback.ticks, 1);
        QVERIFY(host.button(QStringLiteral("left3UpPhoneButton"))->isChecked());
        QVERIFY(!host.button(QStringLiteral("right4UpPhoneButton"))->isChecked());
    }

    void feedbackdHearsOneTickPerSelection()
    {
        // A named connection separate from the default session connection, which is later closed
        // by name. Without a session bus (for example outside dbus-run-session) it is not
        // connected and the test stops with that hint.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("feedbackd"));
        QVERIFY2(bus.isConnected(), "run under dbus-run-session");
        FeedbackService service;
        // ExportAllSlots makes TriggerFeedback callable at FeedbackdSelectionFeedback::path. The
        // service name is claimed only after the object is in place.
        QVERIFY(bus.registerObject(
            QLatin1StringView(FeedbackdSelectionFeedback::path), &service, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QLatin1StringView(FeedbackdSelectionFeedback::service)));
        QSignalSpy triggered(&service, &FeedbackService::triggered);

        // Created after the service is registered, so prepare() and selectionChanged() talk to
        // this fake.
        FeedbackdSelectionFeedback feedback(QStringLiteral("org.example.Test"));
        feedback.prepare();
        feedback.selectionChanged();
        // QSignalSpy::wait returns true once triggered is emitted, and false after its default
        // five-second timeout.
        QVERIFY(triggered.wait());
        QCOMPARE(service.calls.size(), 1);
        QCOMPARE(service.calls.first().appId, QStringLiteral("org.example.Test"));
        QCOMPARE(service.calls.first().event, QStringLiteral("button-pressed"));

        // Releasing the name and closing the connection leave the bus without the service, which
        // the next test checks as its precondition.
        bus.unregisterService(QLatin1StringView(FeedbackdSelectionFeedback::service));
        QDBusConnection::disconnectFromBus(QStringLiteral("feedbackd"));
    }

    void withoutFeedbackdATickDoesNothing()
    {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        // Precondition: nobody owns feedbackd's name on the shared session connection.
        QVERIFY(!bus.interface()->isServiceRegistered(QLatin1StringView(FeedbackdSelectionFeedback::service)));
        FeedbackdSelectionFeedback feedback(QStringLiteral("org.example.Test"));
        feedback.prepare();
        // The test passes as long as neither call fails or crashes; nothing further is checked.
        feedback.selectionChanged(); // nothing to call, nothing fails
    }

    void screenshotsAtPhoneAndDesktopSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("settings-phone") << QSize(390, 844);
        QTest::newRow("settings-desktop") << QSize(1280, 800);
    }

    void screenshotsAtPhoneAndDesktopSizes()
    {
        QFETCH(QSize, size);
        ScreenEnvironment environment;
        Host host;
        QTRY_VERIFY(!host.navigation.isTransitioning());
        // The resize happens after the push has settled, so the screenshot shows the settled
        // layout at the requested size.
        host.navigation.resize(size);
        // Focus on the four-across button shows its focus indication in the image.
        host.button(QStringLiteral("right4UpPhoneButton"))->setFocus();
        QTest::qWait(100);
        saveScreenshot(host.navigation, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
