/*
 * Serves a fake org.freedesktop.hostname1 object with only a Chassis property on a second
 * session-bus connection, and checks the form factor HostnamedChassis gives for each chassis name,
 * for the override variable, with no service and with no bus. A Served value claims the hostnamed
 * service name for one test function and releases it on destruction, so tests without one find the
 * name free. init clears the override variable before every test function.
 */
#include "linux/HostnamedChassis.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

namespace {
// systemd-hostnamed's one property the app reads, served on a connection of its own.
class FakeHostnamed : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.hostname1")
    Q_PROPERTY(QString Chassis READ chassis)
public:
    // Set by each test before a HostnamedChassis is built; the Chassis getter hands it to the bus
    // unchanged.
    QString chassisName;
    QString chassis() const { return chassisName; }
};

using FormFactor = DeviceChassis::FormFactor;
} // namespace

// Runs on a private session bus (dbus-run-session), which stands in for the system bus.
class TestHostnamedChassis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // m_service is a connection of its own, so the sessionBus connection that HostnamedChassis
        // uses sees the fake as a separate peer.
        QVERIFY(m_service.isConnected());
        QVERIFY(m_service.registerObject(
            QLatin1StringView(HostnamedChassis::path), &m_hostnamed, QDBusConnection::ExportAllProperties));
    }

    void init() { qunsetenv(HostnamedChassis::overrideVariable); }

    void theChassisGivesTheFormFactor_data()
    {
        QTest::addColumn<QString>("chassis");
        QTest::addColumn<FormFactor>("formFactor");
        QTest::newRow("handset") << u"handset"_qs << FormFactor::handset;
        QTest::newRow("tablet") << u"tablet"_qs << FormFactor::tablet;
        QTest::newRow("convertible") << u"convertible"_qs << FormFactor::tablet;
        QTest::newRow("laptop") << u"laptop"_qs << FormFactor::desktop;
        QTest::newRow("desktop") << u"desktop"_qs << FormFactor::desktop;
        QTest::newRow("server") << u"server"_qs << FormFactor::desktop;
        QTest::newRow("vm") << u"vm"_qs << FormFactor::desktop;
        QTest::newRow("container") << u"container"_qs << FormFactor::desktop;
        QTest::newRow("embedded") << u"embedded"_qs << FormFactor::desktop;
        // An empty Chassis and a name outside this list both fall back to desktop.
        QTest::newRow("unknown to hostnamed (empty)") << QString() << FormFactor::desktop;
        QTest::newRow("a name from a later systemd") << u"watch"_qs << FormFactor::desktop;
    }

    void theChassisGivesTheFormFactor()
    {
        QFETCH(QString, chassis);
        QFETCH(FormFactor, formFactor);
        const Served served(*this);
        m_hostnamed.chassisName = chassis;
        HostnamedChassis answer(QDBusConnection::sessionBus());
        QSignalSpy changed(&answer, &DeviceChassis::formFactorChanged);
        // The answer arrives over the bus after construction, so the test waits for it to settle.
        QTRY_VERIFY(answer.isSettled());
        QCOMPARE(answer.formFactor(), formFactor);
        // The screens laid out for a desktop until the answer, so only another answer is news.
        QCOMPARE(changed.size(), formFactor == FormFactor::desktop ? 0 : 1);
    }

    void theEnvironmentOverridesHostnamed()
    {
        const Served served(*this);
        m_hostnamed.chassisName = u"desktop"_qs;
        qputenv(HostnamedChassis::overrideVariable, "handset");
        HostnamedChassis answer(QDBusConnection::sessionBus());
        QVERIFY(answer.isSettled()); // without asking the bus
        QCOMPARE(answer.formFactor(), FormFactor::handset);
    }

    void withoutHostnamedTheMachineIsADesktop()
    {
        // No Served is alive here, so the name is free and the object must fall back to desktop.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QLatin1StringView(HostnamedChassis::service)));
        HostnamedChassis answer(QDBusConnection::sessionBus());
        QTRY_VERIFY(answer.isSettled());
        QCOMPARE(answer.formFactor(), FormFactor::desktop);
    }

    void withoutABusTheMachineIsADesktop()
    {
        // A named connection that was never opened is not connected, so the object settles inside
        // its constructor without waiting.
        HostnamedChassis answer(QDBusConnection(u"never connected"_qs));
        QVERIFY(answer.isSettled());
        QCOMPARE(answer.formFactor(), FormFactor::desktop);
    }

private:
    // The fake service holds hostnamed's name for the scope's lifetime.
    struct Served
    {
        explicit Served(TestHostnamedChassis& test)
            : bus(test.m_service)
        {
            QVERIFY(bus.registerService(QLatin1StringView(HostnamedChassis::service)));
        }
        ~Served() { bus.unregisterService(QLatin1StringView(HostnamedChassis::service)); }
        // A copy of m_service, which shares the same connection, so the destructor releases the
        // name on the connection that claimed it.
        QDBusConnection bus;
    };

    FakeHostnamed m_hostnamed;
    // Given its own name so it opens a connection separate from the default session bus.
    QDBusConnection m_service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake hostnamed"_qs);
};

QTEST_GUILESS_MAIN(TestHostnamedChassis)
#include "tst_hostnamedchassis.moc"
