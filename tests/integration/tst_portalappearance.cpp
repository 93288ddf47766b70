#include "linux/PortalAppearance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace {
using ColorScheme = DesktopAppearance::ColorScheme;

// The Settings portal as Debian 12's answers: Read gives each value wrapped in one variant more,
// and a key it does not keep is an error.
class FakeSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    QVariantMap values; // by "namespace key"

    void change(const QString& group, const QString& key, const QVariant& value)
    {
        values.insert(group + u' ' + key, value);
        emit SettingChanged(group, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        const auto found = values.constFind(group + u' ' + key);
        if (found == values.cend()) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_qs, u"Requested setting not found"_qs);
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }

signals:
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc names the definition's _t1, _t2…
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

const QString appearance = u"org.freedesktop.appearance"_qs;
const QString gnome = u"org.gnome.desktop.interface"_qs;
const QString plasma = u"org.kde.kdeglobals.KDE"_qs;
} // namespace

// Runs on a private session bus (dbus-run-session), where the fake portal holds the portal's name.
class TestPortalAppearance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_service.isConnected());
        QVERIFY(m_service.registerObject(QLatin1StringView(PortalAppearance::path), &m_portal,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }

    void init() { m_portal.values.clear(); }

    void theColorSchemeIsRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("0: no preference") << QVariant(0U) << ColorScheme::noPreference;
        QTest::newRow("1: dark") << QVariant(1U) << ColorScheme::dark;
        QTest::newRow("2: light") << QVariant(2U) << ColorScheme::light;
        QTest::newRow("a value from a later portal") << QVariant(7U) << ColorScheme::noPreference;
        QTest::newRow("not kept by this portal") << QVariant() << ColorScheme::noPreference;
    }

    void theColorSchemeIsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(ColorScheme, scheme);
        if (stored.isValid())
            m_portal.values.insert(appearance + u" color-scheme", stored);
        const Served served(*this);
        PortalAppearance desktop(QDBusConnection::sessionBus());
        QTRY_VERIFY(desktop.isSettled());
        QCOMPARE(desktop.colorScheme(), scheme);
    }

    void theWishForLessMotionIsRead_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("reduces");
        QTest::newRow("reduced-motion 1") << QVariantMap {{appearance + u" reduced-motion", 1U}} << true;
        QTest::newRow("reduced-motion 0") << QVariantMap {{appearance + u" reduced-motion", 0U}} << false;
        QTest::newRow("reduced-motion 0 wins over GNOME's animations off")
            << QVariantMap {{appearance + u" reduced-motion", 0U}, {gnome + u" enable-animations", false}} << false;
        QTest::newRow("GNOME: animations off") << QVariantMap {{gnome + u" enable-animations", false}} << true;
        QTest::newRow("GNOME: animations on") << QVariantMap {{gnome + u" enable-animations", true}} << false;
        QTest::newRow("Plasma: speed 0") << QVariantMap {{plasma + u" AnimationDurationFactor", u"0"_qs}} << true;
        QTest::newRow("Plasma: speed 0.5") << QVariantMap {{plasma + u" AnimationDurationFactor", u"0.5"_qs}} << false;
        QTest::newRow("Plasma: not a number")
            << QVariantMap {{plasma + u" AnimationDurationFactor", u"fast"_qs}} << false;
        QTest::newRow("nothing said") << QVariantMap {} << false;
    }

    void theWishForLessMotionIsRead()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, reduces);
        m_portal.values = stored;
        const Served served(*this);
        PortalAppearance desktop(QDBusConnection::sessionBus());
        QTRY_VERIFY(desktop.isSettled());
        QCOMPARE(desktop.reducesMotion(), reduces);
    }

    void changesAreFollowedWhileRunning()
    {
        m_portal.values.insert(appearance + u" color-scheme", 0U);
        m_portal.values.insert(gnome + u" enable-animations", true);
        const Served served(*this);
        PortalAppearance desktop(QDBusConnection::sessionBus());
        QTRY_VERIFY(desktop.isSettled());
        QSignalSpy scheme(&desktop, &DesktopAppearance::colorSchemeChanged);
        QSignalSpy motion(&desktop, &DesktopAppearance::reducedMotionChanged);

        m_portal.change(appearance, u"color-scheme"_qs, 1U);
        QTRY_COMPARE(scheme.size(), 1);
        QCOMPARE(desktop.colorScheme(), ColorScheme::dark);
        m_portal.change(gnome, u"enable-animations"_qs, false);
        QTRY_COMPARE(motion.size(), 1);
        QVERIFY(desktop.reducesMotion());
        // Another setting, or the same value again, is no news.
        m_portal.change(gnome, u"font-name"_qs, u"Sans 11"_qs);
        m_portal.change(appearance, u"color-scheme"_qs, 1U);
        m_portal.change(appearance, u"color-scheme"_qs, 2U);
        QTRY_COMPARE(scheme.size(), 2);
        QCOMPARE(desktop.colorScheme(), ColorScheme::light);
        QCOMPARE(motion.size(), 1);
    }

    void withoutAPortalTheDesktopHasNoWishes()
    {
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QLatin1StringView(PortalAppearance::service)));
        PortalAppearance desktop(QDBusConnection::sessionBus());
        QTRY_VERIFY(desktop.isSettled());
        QCOMPARE(desktop.colorScheme(), ColorScheme::noPreference);
        QVERIFY(!desktop.reducesMotion());
    }

    void withoutABusTheDesktopHasNoWishes()
    {
        PortalAppearance desktop(QDBusConnection(u"never connected"_qs));
        QVERIFY(desktop.isSettled());
        QCOMPARE(desktop.colorScheme(), ColorScheme::noPreference);
        QVERIFY(!desktop.reducesMotion());
    }

private:
    // The fake holds the portal's name for the scope's lifetime.
    struct Served
    {
        explicit Served(TestPortalAppearance& test)
            : bus(test.m_service)
        {
            QVERIFY(bus.registerService(QLatin1StringView(PortalAppearance::service)));
        }
        ~Served() { bus.unregisterService(QLatin1StringView(PortalAppearance::service)); }
        QDBusConnection bus;
    };

    FakeSettingsPortal m_portal;
    QDBusConnection m_service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake portal"_qs);
};

QTEST_GUILESS_MAIN(TestPortalAppearance)
#include "tst_portalappearance.moc"
