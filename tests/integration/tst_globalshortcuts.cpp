/*
 * Tests PortalGlobalShortcuts against a fake GlobalShortcuts portal on a private session bus. The
 * fake is exported on its own connection under the portal's service name only while a Served scope
 * lives. Each of its methods records the call and returns a request path. It then sends that
 * request's Response signal at the moment the test's Answer asks for. A second "impostor"
 * connection sends look-alike signals, to show the client heeds only the name owner and its own
 * session. The cases cover going on without a bus, portal or interface; binding and activation;
 * foreign activations and responses; and refusals.
 */
#include "linux/PortalGlobalShortcuts.h"

#include "support/RecordingLogSink.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// A shortcut as BindShortcuts carries it, a(sa{sv}); outside the anonymous namespace, so that Qt D-Bus
// finds the fake's slot by the type's name.
struct BoundShortcut
{
    QString id;
    QVariantMap properties;
};

// Writes one shortcut as a (sa{sv}) structure; it and the reader below must be registered with
// qDBusRegisterMetaType, as initTestCase does, before any call carries the type.
QDBusArgument& operator<<(QDBusArgument& argument, const BoundShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BoundShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace {
using Status = PortalGlobalShortcuts::Status;

// Taken from PortalGlobalShortcuts itself, so the fake serves exactly the path and interface the
// client calls.
const QString portalPath = QLatin1StringView(PortalGlobalShortcuts::path);
const QString shortcutsInterface = QLatin1StringView(PortalGlobalShortcuts::interface);
const QString requestInterface = u"org.freedesktop.portal.Request"_qs;
// The id, description and preferred trigger, which reach the portal as the properties checked in
// thePickShortcutIsBoundAndHeard.
const GlobalShortcuts::Shortcut pick {u"pick"_qs, u"Pick a Tobble"_qs, u"CTRL+ALT+period"_qs};

// QVERIFY in a void helper only returns from the helper on failure; the calling test goes on.
void sendSignal(const QDBusConnection& from, const QString& path, const QString& interface, const QString& name,
    const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    QVERIFY(from.send(signal));
}

// How the fake answers a method: a Response sent after the method's reply, before it, only when
// the test says, or a D-Bus error instead.
struct Answer
{
    // held sends no Response until release(); asAnError replies with a D-Bus error, and no
    // Response follows.
    enum class Timing { afterTheReply, beforeTheReply, held, asAnError };
    Timing timing = Timing::afterTheReply;
    // 0 is success and carries the method's results; any other code sends empty results. The rows
    // use 1 for cancelled and 2 for ended.
    uint response = 0;
};

// The GlobalShortcuts portal as xdg-desktop-portal 1.18 answers: each method returns its request's
// path, named after the caller and the handle token, and the outcome follows as that request's
// Response signal.
class FakeShortcutsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
public:
    explicit FakeShortcutsPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }

    // A method without an entry gets the default: success, after the reply.
    QHash<QString, Answer> answers; // by method
    QStringList calls; // the methods called, in order
    QHash<QString, QString> requests; // each method's request path
    QString session; // the session it made
    QString boundSession;
    QList<BoundShortcut> bound;

    // The Response held back for `method`.
    void release(const QString& method) { respond(method, 0); }

    // Sent from the given connection, so a test can send it as the name owner or as the impostor;
    // the timestamp is 0 and options are empty.
    void activate(const QString& sessionHandle, const QString& id, const QDBusConnection& from)
    {
        sendSignal(from, portalPath, shortcutsInterface, u"Activated"_qs,
            {QVariant::fromValue(QDBusObjectPath(sessionHandle)), id, QVariant::fromValue(qulonglong(0)),
                QVariantMap()});
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options)
    {
        // Example: caller ":1.42" with token "t" gives <portal path>/session/1_42/t.
        session
            = portalPath + u"/session/" + callerElement() + u'/' + options.value(u"session_handle_token"_qs).toString();
        // Stored so that a successful Response for CreateSession hands this path back as
        // session_handle.
        m_results.insert(u"CreateSession"_qs, {{u"session_handle"_qs, session}});
        return answer(u"CreateSession"_qs, options);
    }

    QDBusObjectPath BindShortcuts(const QDBusObjectPath& sessionHandle, const QList<BoundShortcut>& shortcuts,
        const QString& /*parentWindow*/, const QVariantMap& options)
    {
        boundSession = sessionHandle.path();
        bound = shortcuts;
        // The copy keeps each description and adds the trigger the portal reports; the client logs
        // that text, as "pick: Ctrl+Alt+." shows.
        QList<BoundShortcut> given = shortcuts;
        for (BoundShortcut& shortcut : given)
            shortcut.properties = {{u"description"_qs, shortcut.properties.value(u"description"_qs)},
                {u"trigger_description"_qs, u"Ctrl+Alt+."_qs}};
        m_results.insert(u"BindShortcuts"_qs, {{u"shortcuts"_qs, QVariant::fromValue(given)}});
        return answer(u"BindShortcuts"_qs, options);
    }

private:
    // The caller's unique name as a path element, as the portal spells it.
    QString callerElement() const { return message().service().mid(1).replace(u'.', u'_'); }

    // Records the call and the request path built from handle_token before choosing how to answer,
    // so a held method can be released later.
    QDBusObjectPath answer(const QString& method, const QVariantMap& options)
    {
        calls.append(method);
        const QString request
            = portalPath + u"/request/" + callerElement() + u'/' + options.value(u"handle_token"_qs).toString();
        requests.insert(method, request);
        const Answer how = answers.value(method);
        switch (how.timing) {
        case Answer::Timing::asAnError:
            // After sendErrorReply the returned empty path is not sent; the caller sees only the
            // error.
            sendErrorReply(QDBusError::AccessDenied, u"not today"_qs);
            return {};
        case Answer::Timing::beforeTheReply:
            // The Response goes out before the method's reply, before the client has learned its
            // request path.
            respond(method, how.response);
            break;
        case Answer::Timing::afterTheReply:
            // A zero-delay timer defers the Response until the slot has returned and the reply has
            // been sent.
            QTimer::singleShot(0, this, [this, method, how] { respond(method, how.response); });
            break;
        case Answer::Timing::held:
            break;
        }
        return QDBusObjectPath(request);
    }

    void respond(const QString& method, uint response)
    {
        // Sent from the fake's own connection, the one owning the portal name, at the recorded
        // request path.
        sendSignal(m_bus, requests.value(method), requestInterface, u"Response"_qs,
            {response, response == 0 ? m_results.value(method) : QVariantMap()});
    }

    QDBusConnection m_bus;
    QHash<QString, QVariantMap> m_results; // by method
};

// What the desktop has: no session bus, no portal, a portal without global shortcuts (Debian 12's).
enum class Desktop { noBus, noPortal, portalWithoutShortcuts };
} // namespace

// Needed for QFETCH columns and for QVariant to carry these types.
Q_DECLARE_METATYPE(BoundShortcut)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Desktop)

// Runs on a private session bus (dbus-run-session), where the fake portal holds the portal's name
// on a connection of its own and an impostor on another sends the same signals.
class TestGlobalShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both extra connections must reach the private bus; the fake and the impostor each need
        // their own sender name.
        QVERIFY(m_service.isConnected());
        QVERIFY(m_impostor.isConnected());
        // Must be registered before the fake is exported, since BindShortcuts takes a list of this
        // type.
        qDBusRegisterMetaType<BoundShortcut>();
        qDBusRegisterMetaType<QList<BoundShortcut>>();
    }

    void withoutThePortalTheAppGoesOnWithoutShortcuts_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::newRow("no session bus") << Desktop::noBus;
        QTest::newRow("no portal") << Desktop::noPortal;
        QTest::newRow("a portal without global shortcuts") << Desktop::portalWithoutShortcuts;
    }

    void withoutThePortalTheAppGoesOnWithoutShortcuts()
    {
        QFETCH(Desktop, desktop);
        // Only the third row holds the portal's name; that case exports no interface.
        std::optional<Served> served;
        if (desktop == Desktop::portalWithoutShortcuts)
            served.emplace(*this, Served::Interface::absent);
        ScopedLogRecorder log;
        // A named connection that was never opened stands for a missing session bus.
        PortalGlobalShortcuts shortcuts(
            desktop == Desktop::noBus ? QDBusConnection(u"never connected"_qs) : QDBusConnection::sessionBus());
        shortcuts.registerShortcuts({pick});
        QTRY_COMPARE(shortcuts.status(), Status::unavailable);
        QCOMPARE(log.messages().size(), 1);
        QVERIFY2(
            log.messages().first().startsWith(u"no global shortcuts this run: "), qPrintable(log.messages().first()));
        // The usual case on older desktops: worth a line, not a warning.
        QCOMPARE(static_cast<LogLevel>(log.sink().entries().first().level), LogLevel::info);
    }

    void thePickShortcutIsBoundAndHeard_data()
    {
        QTest::addColumn<Answer::Timing>("timing");
        QTest::newRow("answers after the calls return") << Answer::Timing::afterTheReply;
        QTest::newRow("answers before the calls return") << Answer::Timing::beforeTheReply;
    }

    void thePickShortcutIsBoundAndHeard()
    {
        QFETCH(Answer::Timing, timing);
        m_portal.answers = {{u"CreateSession"_qs, {timing}}, {u"BindShortcuts"_qs, {timing}}};
        const Served served(*this);
        ScopedLogRecorder log;
        PortalGlobalShortcuts shortcuts(QDBusConnection::sessionBus());
        QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
        shortcuts.registerShortcuts({pick});
        // A second registration must ask nothing more; the calls checked at the end stay at one of
        // each.
        shortcuts.registerShortcuts({pick}); // once a run
        QTRY_COMPARE(shortcuts.status(), Status::bound);

        // The shortcuts must be bound in the session the portal created, not one the client made
        // up.
        QCOMPARE(m_portal.boundSession, m_portal.session);
        QCOMPARE(m_portal.bound.size(), 1);
        QCOMPARE(m_portal.bound.first().id, u"pick"_qs);
        QCOMPARE(m_portal.bound.first().properties,
            (QVariantMap {{u"description"_qs, u"Pick a Tobble"_qs}, {u"preferred_trigger"_qs, u"CTRL+ALT+period"_qs}}));
        QCOMPARE(log.messages(), QStringList {u"global shortcuts bound: pick: Ctrl+Alt+."_qs});

        m_portal.activate(m_portal.session, u"pick"_qs, m_service);
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toString(), u"pick"_qs);
        QCOMPARE(m_portal.calls, (QStringList {u"CreateSession"_qs, u"BindShortcuts"_qs}));
    }

    void activationsNotOursAreIgnored_data()
    {
        QTest::addColumn<bool>("fromImpostor");
        QTest::addColumn<bool>("ourSession");
        QTest::addColumn<QString>("id");
        QTest::newRow("another session") << false << false << u"pick"_qs;
        QTest::newRow("another shortcut") << false << true << u"paste"_qs;
        QTest::newRow("not the portal's name owner") << true << true << u"pick"_qs;
    }

    void activationsNotOursAreIgnored()
    {
        QFETCH(bool, fromImpostor);
        QFETCH(bool, ourSession);
        QFETCH(QString, id);
        m_portal.answers.clear();
        const Served served(*this);
        PortalGlobalShortcuts shortcuts(QDBusConnection::sessionBus());
        QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
        shortcuts.registerShortcuts({pick});
        QTRY_COMPARE(shortcuts.status(), Status::bound);

        // Appending "_other" gives a session path the client never received.
        const QString session = ourSession ? m_portal.session : m_portal.session + u"_other";
        m_portal.activate(session, id, fromImpostor ? m_impostor : m_service);
        m_portal.activate(m_portal.session, u"pick"_qs, m_service);
        QTRY_COMPARE(activated.size(), 1);
        QTest::qWait(100); // time for the one ignored to arrive, had it come second
        QCOMPARE(activated.size(), 1);
    }

    void aRefusedRequestLeavesNoShortcut_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<LogLevel>("level");
        using enum Answer::Timing;
        // Each method is refused three ways: cancelled (code 1, logged as info), ended (code 2,
        // warning) and a D-Bus error (warning).
        for (const QString& method : {u"CreateSession"_qs, u"BindShortcuts"_qs}) {
            QTest::addRow("%s cancelled", qPrintable(method)) << method << Answer {afterTheReply, 1} << LogLevel::info;
            QTest::addRow("%s ended", qPrintable(method)) << method << Answer {afterTheReply, 2} << LogLevel::warning;
            QTest::addRow("%s fails", qPrintable(method)) << method << Answer {asAnError} << LogLevel::warning;
        }
    }

    void aRefusedRequestLeavesNoShortcut()
    {
        QFETCH(QString, method);
        QFETCH(Answer, answer);
        QFETCH(LogLevel, level);
        m_portal.answers = {{method, answer}};
        const Served served(*this);
        ScopedLogRecorder log;
        PortalGlobalShortcuts shortcuts(QDBusConnection::sessionBus());
        QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
        shortcuts.registerShortcuts({pick});
        QTRY_COMPARE(shortcuts.status(), Status::unavailable);
        // The last call is the refused method, so nothing was asked after it.
        QCOMPARE(m_portal.calls.last(), method); // nothing asked after the refusal
        QCOMPARE(log.messages().size(), 1);
        QVERIFY2(log.messages().first().contains(method), qPrintable(log.messages().first()));
        QCOMPARE(static_cast<LogLevel>(log.sink().entries().first().level), level);

        // An activation after a refusal must neither be emitted nor logged.
        m_portal.activate(m_portal.session, u"pick"_qs, m_service);
        QTest::qWait(100);
        QCOMPARE(activated.size(), 0);
        QCOMPARE(log.messages().size(), 1);
    }

    void anAnswerFromAnotherSenderIsIgnored()
    {
        // Holding CreateSession's Response leaves the request open for the impostor to answer
        // first.
        m_portal.answers = {{u"CreateSession"_qs, {Answer::Timing::held}}};
        const Served served(*this);
        PortalGlobalShortcuts shortcuts(QDBusConnection::sessionBus());
        shortcuts.registerShortcuts({pick});
        QTRY_VERIFY(m_portal.requests.contains(u"CreateSession"_qs));

        // The impostor answers on the genuine request path with a success and a session of its
        // own.
        sendSignal(m_impostor, m_portal.requests.value(u"CreateSession"_qs), requestInterface, u"Response"_qs,
            {0U, QVariantMap {{u"session_handle"_qs, QString(portalPath + u"/session/impostor")}}});
        QTest::qWait(100);
        // The client still waits: no session was taken and no BindShortcuts was sent.
        QCOMPARE(shortcuts.status(), Status::creatingSession);
        QCOMPARE(m_portal.calls, QStringList {u"CreateSession"_qs});

        m_portal.release(u"CreateSession"_qs);
        QTRY_COMPARE(shortcuts.status(), Status::bound);
        QCOMPARE(m_portal.boundSession, m_portal.session);
    }

private:
    // The fake holds the portal's name for the scope's lifetime, with or without the interface.
    struct Served
    {
        enum class Interface { present, absent };
        // Clears the fake's calls and requests, so each test sees only its own. QVERIFY here only
        // returns from the constructor on failure.
        explicit Served(TestGlobalShortcuts& test, Interface interface = Interface::present)
            : bus(test.m_service)
        {
            test.m_portal.calls.clear();
            test.m_portal.requests.clear();
            if (interface == Interface::present)
                QVERIFY(bus.registerObject(portalPath, &test.m_portal, QDBusConnection::ExportAllSlots));
            QVERIFY(bus.registerService(QLatin1StringView(PortalGlobalShortcuts::service)));
        }
        // Gives up the name and the object, so the next test starts with no portal unless it
        // serves one.
        ~Served()
        {
            bus.unregisterService(QLatin1StringView(PortalGlobalShortcuts::service));
            bus.unregisterObject(portalPath);
        }
        QDBusConnection bus;
    };

    // Declared before m_portal so this connection exists when the fake is built from it.
    QDBusConnection m_service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake portal"_qs);
    QDBusConnection m_impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"impostor"_qs);
    FakeShortcutsPortal m_portal {m_service};
};

QTEST_GUILESS_MAIN(TestGlobalShortcuts)
#include "tst_globalshortcuts.moc"
