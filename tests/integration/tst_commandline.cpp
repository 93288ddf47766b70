/*
 * The tests run the zibbit executable as a child process for list, send, prefetch, pin, unpin and
 * the update check, and compare its status, standard output and standard error; a few call
 * CommandLine::parse directly, or open DataStore and Tobbles in this process. zibbit waits with
 * the thread blocked, so it suits only commands that need nothing from this process. zibbitBeside
 * polls with the event loop running, so an HTTPS test server, a private bus or a mail recorder in
 * this process keeps answering. serverEnvironment, localEnvironment and ServedHome give every run
 * private data, config, pictures and temporary folders, so two runs share state only when they are
 * given the same QTemporaryDir. Across the data rows, usage errors end with status 2 and work that
 * fails ends with status 1.
 */
#include "app/CommandLine.h"
#include "core/DataStore.h"
#include "core/SqlitePreferenceStore.h"
#include "core/Tobbles.h"
#include "core/ZibbitConfig.h"
#include "support/CatalogItems.h"
#include "support/DesktopHandlers.h"
#include "support/HttpsTestServer.h"
#include "support/MediaFixtures.h"
#include "support/StoreLock.h"
#include "support/TestCertificates.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <optional>

namespace {
// A default Run, with status -1 and no output, is what both runners return when the child does not
// finish in time, so a hung command fails every status comparison instead of passing one.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The bundle defaults to the small test bundle. waitForFinished blocks this thread, so nothing
// served from this process could answer the child while it runs.
Run zibbit(const QStringList& arguments, const QString& bundle = QStringLiteral(TEST_DATA_DIR "/bundle"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), bundle);
    // With DISPLAY and WAYLAND_DISPLAY removed as well, no command can reach the desktop that the
    // tests were started from.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // commands must not need a display
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZIBBIT_EXECUTABLE), arguments);
    // On timeout an empty Run comes back; the QProcess destructor then kills the child that is
    // still running.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// For a server in this process: the command runs while the event loop keeps serving.
Run zibbitBeside(const QProcessEnvironment& environment, const QStringList& arguments, int timeoutMs = 30000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZIBBIT_EXECUTABLE), arguments);
    // qWaitFor runs the event loop between its checks, so servers in this process keep serving; it
    // answers false once timeoutMs has passed with the child still running.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray gif(const QByteArray& tag)
{
    // Tests compare a downloaded file with a second call for the same tag, so the bytes served and
    // the bytes expected come from one place.
    return MediaFixtures::wholeFile(AssetConfig::Filetype::GIF, tag);
}

// A private home for a command run against the test server.
QProcessEnvironment serverEnvironment(
    const QTemporaryDir& home, const HttpsTestServer& server, const TestCertificates& certificates)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Asset downloads go to the loopback test server instead of the real asset host.
    environment.insert(QStringLiteral("ZIBBIT_ASSET_HOST"), server.host());
    environment.insert(QStringLiteral("ZIBBIT_CA_FILE"), certificates.caFile());
    environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), QStringLiteral(TEST_DATA_DIR "/bundle"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // The pictures folder lies inside home, so a downloadGif send writes where the test reads, for
    // example home/Pictures/love-kiss.gif.
    environment.insert(QStringLiteral("XDG_PICTURES_DIR"), home.filePath(QStringLiteral("Pictures")));
    // Temporary files land inside home as well and go away with it.
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    return environment;
}
// The test server on loopback and a private home for the commands run against it.
struct ServedHome
{
    TestCertificates certificates;
    // Members are built in declaration order, so the certificates already exist when the server is
    // constructed from them.
    HttpsTestServer server {certificates};
    QTemporaryDir home;

    // Because of &&, listen is only tried when the certificates are valid.
    bool ready() { return certificates.isValid() && server.listen(); }
    QProcessEnvironment environment() const { return serverEnvironment(home, server, certificates); }
};
// A bundle whose catalog has the default favorite "animals-dog-pant" in set 1 and the named
// tobbles in set 2.
void writeBundle(const QString& folder, const QStringList& names)
{
    const QString items = catalogItems(names);
    // Set 1 holds only the default favorite, with 0 in its set field; set 2 holds the generated
    // entries for the given names.
    const QString xml = u"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>tobble-set-1</key><dict>"
                        u"<key>fav</key><dict><key>name</key><string>animals-dog-pant</string>"
                        u"<key>localizedDescription</key><string>Panting dog</string><key>row</key><integer>0</integer>"
                        u"<key>set</key><integer>0</integer><key>tones</key><false/></dict></dict>"
                        u"<key>tobble-set-2</key><dict>"
        % items % u"</dict></dict></plist>";
    QDir().mkpath(folder + u"/plist");
    QFile file(folder + u"/plist/tobbles-ZIBBIT.plist");
    // A failing QVERIFY here records the failure and returns only from this helper, so the calling
    // test carries on to its own checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
}

// Local copies of the tobbles' GIFs, so sending them to the pictures folder needs no server.
void placeGifs(const QString& dataHome, const QStringList& names)
{
    // The folder name matches the one prefetch fills, so these files count as already downloaded
    // and a send needs no server.
    const QString folder = dataHome + u"/zibbit/assets-app/gif-matted-facebook/";
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : names) {
        QFile file(folder + name + u".gif");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is the GIF signature followed by the name: each file is different, and the
        // share test reads back exactly "GIF89a love-kiss".
        file.write("GIF89a " + name.toUtf8());
    }
}

// A private home for commands that need no server.
QProcessEnvironment localEnvironment(const QTemporaryDir& home, const QString& bundle)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), bundle);
    environment.insert(QStringLiteral("ZIBBIT_ASSET_HOST"), QStringLiteral("localhost:1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_PICTURES_DIR"), home.filePath(QStringLiteral("Pictures")));
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    // QT_QPA_PLATFORM is left alone here; the tests that start the app set it themselves.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

// Where the commands find the running app: a private session bus, or (without one) the local socket
// in a private runtime folder. The app a command started is stopped when the session ends.
class AppSession
{
public:
    // dbus-daemon is started only when asked for; --print-address=1 writes its address to standard
    // output, and the first line is read as the address. If none comes within 10 seconds, the
    // address stays empty and ready() answers false.
    explicit AppSession(bool bus)
        : m_wantsBus(bus)
    {
        if (!bus)
            return;
        m_bus.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (m_bus.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_bus.readLine().trimmed());
    }
    // The app is stopped first, because finding its pid needs the bus connection that is closed
    // next; the daemon is ended last.
    ~AppSession()
    {
        stopApp();
        QDBusConnection::disconnectFromBus(connectionName());
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // The runtime folder must exist, and when a bus was asked for, its address must have been
    // read.
    bool ready() const { return m_runtime.isValid() && (!m_wantsBus || !m_address.isEmpty()); }

    void apply(QProcessEnvironment& environment) const
    {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // Without a bus the variable is removed, so a command cannot reach the tester's own
        // session bus and must find the app through the local socket.
        if (m_address.isEmpty())
            environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    }

    // The process that answers for the app: the owner of its bus name, or the socket's listener.
    std::optional<pid_t> appPid() const
    {
        const QString appId = QLatin1StringView(ZibbitConfig::appId);
        if (!m_address.isEmpty()) {
            // A connection made under a fixed name is reused by later calls. servicePid reports
            // whoever owns the app's id on the private bus, and is invalid when nobody does.
            const auto pid = QDBusConnection::connectToBus(m_address, connectionName()).interface()->servicePid(appId);
            return pid.isValid() ? std::optional(pid_t(pid.value())) : std::nullopt;
        }
        QLocalSocket socket;
        // The app listens on <runtime>/<appId>.instance; nothing listening there means no app.
        socket.connectToServer(m_runtime.filePath(appId + u".instance"));
        ucred peer {};
        socklen_t size = sizeof peer;
        // SO_PEERCRED gives the credentials of the socket's other end, which is the listening app;
        // a failed connection or a failed query both count as no app.
        if (!socket.waitForConnected(1000)
            || ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
            return std::nullopt;
        return peer.pid;
    }

private:
    // A fixed name, so the destructor disconnects exactly the connection appPid made.
    static QString connectionName() { return QStringLiteral("zibbit-test-session"); }

    void stopApp() const
    {
        const auto pid = appPid();
        if (!pid)
            return;
        ::kill(*pid, SIGTERM);
        if (!QTest::qWaitFor([&] { return !appPid(); }, 5000))
            ::kill(*pid, SIGKILL);
    }

    bool m_wantsBus;
    // Holds the app's socket when no bus is used; it is removed with the session.
    QTemporaryDir m_runtime;
    QProcess m_bus;
    QString m_address;
};

// A mail program that records what it is asked to write, found through a mailto: handler in a
// private folder. The folders this test process had are put back when it ends.
class MailRecorder
{
public:
    // The handlers are made in the constructor body, after m_saved has taken its copy of the
    // environment.
    MailRecorder() { m_handlers.emplace(); }
    ~MailRecorder()
    {
        // The handlers are destroyed first. Then each of the three variables gets back the value
        // it had when the recorder was made, or is removed if it had none.
        m_handlers.reset();
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"}) {
            const QString variable = QString::fromLatin1(name);
            if (m_saved.contains(variable))
                qputenv(name, m_saved.value(variable).toUtf8());
            else
                qunsetenv(name);
        }
    }
    MailRecorder(const MailRecorder&) = delete;
    MailRecorder& operator=(const MailRecorder&) = delete;

    // Fails when the mailto scheme cannot be registered, so a test checks this before it relies on
    // the recorder.
    bool ready() { return m_handlers->registerSchemes({QStringLiteral("mailto")}); }
    // Where the commands and the app find the handler, and the program xdg-email runs.
    void apply(QProcessEnvironment& environment) const
    {
        // XDG_DATA_DIRS becomes the folder that holds the recording program, and MAILER names that
        // program itself.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QFileInfo(m_handlers->recorder()).path());
        environment.insert(QStringLiteral("MAILER"), m_handlers->recorder());
    }
    // Tests take this count before acting and pass it to mailsAfter, so records from earlier work
    // are skipped.
    qsizetype recorded() const { return m_handlers->opened().size(); }
    // The mails asked for after the first `since` records.
    QList<QUrlQuery> mailsAfter(qsizetype since) const
    {
        QList<QUrlQuery> mails;
        // Records are read in the order they were opened; anything that is not a mailto link is
        // dropped.
        for (const QString& opened : m_handlers->opened().mid(since)) {
            const QUrl url(opened);
            if (url.scheme() == u"mailto")
                mails.append(QUrlQuery(url));
        }
        return mails;
    }

private:
    // Initialised before m_handlers is filled, so it holds the environment from before any handler
    // was registered.
    QProcessEnvironment m_saved = QProcessEnvironment::systemEnvironment();
    std::optional<DesktopHandlers> m_handlers;
};

QStringList namesOf(const QList<Tobble>& tobbles)
{
    QStringList names;
    for (const Tobble& tobble : tobbles)
        names.append(tobble.name());
    return names;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // The key order is checked in the raw text, because QJsonObject keeps its keys sorted and
    // would hide the order the command wrote.
    void listJsonPrintsEverySetInCodedForm()
    {
        const Run run = zibbit({QStringLiteral("list"), QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        // Keys in their fixed order, straight from the output text.
        QVERIFY(run.out.contains("\"_name\": \"animals-dog-pant\",\n      \"localizedDescription\": \"Panting "
                                 "dog\",\n      \"set\": 0,\n      \"row\": 0,\n      \"tones\": false"));
        const QJsonArray sets = QJsonDocument::fromJson(run.out).array();
        // The test bundle has two sets: the favorites with the one default entry, then the love
        // set.
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0].toArray().size(), 1);
        const QJsonArray love = sets[1].toArray();
        QCOMPARE(love[0].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("love-heart-eyes"));
        QCOMPARE(love[1].toObject()[QStringLiteral("row")].toInteger(), 1);
        QCOMPARE(love[1].toObject()[QStringLiteral("tones")].toBool(), true);
    }

    void listOneSet()
    {
        const Run json
            = zibbit({QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonArray set = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(set.size(), 2);
        QCOMPARE(set[0].toObject()[QStringLiteral("set")].toInteger(), 2);

        const Run table = zibbit({QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("1")});
        QCOMPARE(table.status, 0);
        const QList<QByteArray> lines = table.out.trimmed().split('\n');
        // A heading line and one row for each of the two entries.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("SET"));
        QVERIFY(lines[1].contains("love-heart-eyes") && lines[1].contains("Heart eyes"));
    }

    // The table is for people, in their language, its columns lined up on screen however wide
    // the script; JSON is for programs, in the catalog's English.
    void listSpeaksThePersonsLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("description");
        // Padding is counted in screen columns. For example, the Japanese text is 9 characters of
        // two columns each, 18 in all, so 32 - 18 = 14; the German text is 16 single-column
        // letters, so 16.
        QTest::addColumn<int>("padding"); // the spaces that fill the description's 32 columns
        // Where the description starts: a column is as wide as its translated heading when that is wider.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("yes");
        QTest::newRow("German, ZEILE wider than its numbers")
            << u"de_DE.UTF-8"_qs << u"Schnaubt vor Wut"_qs << 16 << 42 << u"ja"_qs;
        QTest::newRow("Japanese, two columns a character")
            << u"ja_JP.UTF-8"_qs << u"湯気が出るほど激怒"_qs << 14 << 44 << u"あり"_qs;
        // Of the Arabic text's 25 characters, the one vowel mark takes no column: 24 columns, so
        // 32 - 24 = 8 spaces.
        QTest::newRow("Arabic, its vowel marks take none")
            << u"ar_EG.UTF-8"_qs << u"يغلي غضبًا والبخار يتصاعد"_qs << 8 << 46 << u"نعم"_qs;
    }

    void listSpeaksThePersonsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, description);
        QFETCH(int, padding);
        QFETCH(int, column);
        QFETCH(QString, yes);
        const QTemporaryDir home;
        QProcessEnvironment environment = localEnvironment(home, QStringLiteral(BUILT_BUNDLE_DIR));
        // These variables take precedence over LANG when the language is chosen, so they are
        // removed to make LANG decide.
        for (const auto* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1StringView(name));
        environment.insert(u"LANG"_qs, lang);
        const Run table = zibbitBeside(environment, {u"list"_qs, u"--set"_qs, u"2"_qs});
        QCOMPARE(table.status, 0);
        // The first row after the heading; value(1) gives an empty string if there is none, so the
        // comparison fails instead of crashing.
        const QString steam = QString::fromUtf8(table.out.split('\n').value(1));
        // The two added spaces separate the description column from the "yes" column.
        QCOMPARE(steam.mid(column), description + QString(padding + 2, u' ') + yes);
        const Run json = zibbitBeside(environment, {u"list"_qs, u"--set"_qs, u"2"_qs, u"--json"_qs});
        QCOMPARE(json.status, 0);
        const QJsonObject first = QJsonDocument::fromJson(json.out).array().at(0).toObject();
        // The same catalog read as JSON keeps its English description whatever LANG says.
        QCOMPARE(first[u"localizedDescription"_qs].toString(), u"Fuming with steam"_qs);
    }

    // What the grid shows with that tone chosen, over the generated catalog; the favorites as sent.
    void listShowsOneSkinTone_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("love");
        QTest::addColumn<QString>("shownTone");
        // "all" keeps every tone variant, 96 love entries; any single tone keeps 16.
        QTest::newRow("all") << u"all"_qs << 96 << QString();
        // The tone name is matched regardless of case, and it is shown in lower case.
        QTest::newRow("medium, in capitals") << u"MEDIUM"_qs << 16 << u"medium"_qs;
        QTest::newRow("medium-light") << u"medium-light"_qs << 16 << u"medium-light"_qs;
        QTest::newRow("dark") << u"Dark"_qs << 16 << u"dark"_qs;
    }

    void listShowsOneSkinTone()
    {
        QFETCH(QString, tone);
        QFETCH(int, love);
        QFETCH(QString, shownTone);
        const Run run = zibbit({u"list"_qs, u"--tone"_qs, tone, u"--json"_qs}, QStringLiteral(BUILT_BUNDLE_DIR));
        QCOMPARE(run.status, 0);
        const QJsonArray sets = QJsonDocument::fromJson(run.out).array();
        // The generated catalog has seven sets.
        QCOMPARE(sets.size(), 7);
        QCOMPARE(sets[1].toArray().size(), love);
        QCOMPARE(sets[5].toArray().size(), 20); // animals have no tones
        QCOMPARE(sets[5].toArray()[0].toObject()[u"tone"_qs], QJsonValue(QJsonValue::Null));
        for (const auto& each : sets[1].toArray()) {
            const QJsonObject tobble = each.toObject();
            // Each entry's name starts with its design, as "happy-rofl-dark" starts with
            // "happy-rofl".
            QVERIFY(tobble[u"_name"_qs].toString().startsWith(tobble[u"design"_qs].toString()));
            if (!shownTone.isEmpty())
                QCOMPARE(tobble[u"tone"_qs].toString(), shownTone);
        }
        const QJsonObject first = sets[1].toArray()[0].toObject();
        QCOMPARE(first.keys().size(), 7); // the stored form's five keys, then design and tone
        QCOMPARE(first[u"design"_qs].toString(), u"love-heart-eyes"_qs);
    }

    // The search field's query over the generated catalog and its synonym table.
    void listSearchFindsTheBestFirst_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("a word") << QStringList {u"fox"_qs} << QStringList {u"animals-fox-wink"_qs};
        // A misspelled word still finds the fox first.
        QTest::newRow("a typo") << QStringList {u"fxo"_qs} << QStringList {u"animals-fox-wink"_qs};
        QTest::newRow("a synonym, one tone")
            << QStringList {u"lol"_qs, u"--tone"_qs, u"dark"_qs}
            << QStringList {u"happy-laugh-tears-dark"_qs, u"happy-rofl-dark"_qs, u"animals-monkey-laugh"_qs};
        QTest::newRow("two words") << QStringList {u"heart eyes"_qs, u"--tone"_qs, u"yellow"_qs}
                                   << QStringList {u"love-heart-eyes"_qs};
    }

    void listSearchFindsTheBestFirst()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, first);
        const QStringList command = QStringList {u"list"_qs, u"--search"_qs} + arguments + QStringList {u"--json"_qs};
        const Run run = zibbit(command, QStringLiteral(BUILT_BUNDLE_DIR));
        QCOMPARE(run.status, 0);
        // The generated bundle has a synonym table, so the warning about its absence must not
        // appear.
        QVERIFY2(!run.err.contains("without synonyms"), run.err.constData());
        QStringList names;
        for (const auto& each : QJsonDocument::fromJson(run.out).array())
            names.append(each.toObject()[u"_name"_qs].toString());
        // Only the leading matches are fixed; whatever follows them is not compared.
        QCOMPARE(names.mid(0, first.size()), first);

        // The same command without its last argument, --json, gives the table: a heading, then one
        // line for each match the JSON listed.
        const Run table = zibbit(command.mid(0, command.size() - 1), QStringLiteral(BUILT_BUNDLE_DIR));
        QCOMPARE(table.status, 0);
        const QList<QByteArray> lines = table.out.trimmed().split('\n');
        QCOMPARE(lines.size(), names.size() + 1);
        QVERIFY(lines[1].contains(first[0].toUtf8()));
    }

    // A German speaker finds the tobble by its German description, and by its English one still.
    void listSearchReadsThePersonsLanguage_data()
    {
        QTest::addColumn<QString>("words");
        QTest::newRow("German") << u"Herzaugen"_qs;
        QTest::newRow("English") << u"heart eyes"_qs;
    }

    void listSearchReadsThePersonsLanguage()
    {
        QFETCH(QString, words);
        const QTemporaryDir home;
        QProcessEnvironment environment = localEnvironment(home, QStringLiteral(BUILT_BUNDLE_DIR));
        for (const auto* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1StringView(name));
        environment.insert(u"LANG"_qs, u"de_DE.UTF-8"_qs);
        const Run run
            = zibbitBeside(environment, {u"list"_qs, u"--search"_qs, words, u"--tone"_qs, u"yellow"_qs, u"--json"_qs});
        QCOMPARE(run.status, 0);
        const QJsonArray found = QJsonDocument::fromJson(run.out).array();
        QVERIFY(!found.isEmpty());
        // The German run still ranks the English name first, whichever language the words were in.
        QCOMPARE(found[0].toObject()[u"_name"_qs].toString(), u"love-heart-eyes"_qs);
    }

    void listSearchSaysWhenNothingMatches()
    {
        const Run table = zibbit({u"list"_qs, u"--search"_qs, u"zebra"_qs}, QStringLiteral(BUILT_BUNDLE_DIR));
        // Nothing matched: status 1 and an empty standard output for the table.
        QCOMPARE(table.status, 1);
        QVERIFY(table.out.isEmpty());
        // The reason is the whole last line of standard error; lines logged before it are allowed.
        QVERIFY2(table.err.endsWith("\nzibbit: no tobble matches zebra\n"), table.err.constData());
        const Run json
            = zibbit({u"list"_qs, u"--search"_qs, u"zebra"_qs, u"--json"_qs}, QStringLiteral(BUILT_BUNDLE_DIR));
        QCOMPARE(json.status, 1);
        // With --json the status is still 1, but standard output is an empty array, so a reading
        // program still gets valid JSON.
        QCOMPARE(json.out, QByteArray("[]\n"));
    }

    // The test bundle has a catalog and no synonym table: search still answers, and says what is missing.
    void listSearchWithoutSynonymsSaysSo()
    {
        // The small test bundle has no synonym file: the search still succeeds, with one match,
        // and says what it is missing.
        const Run run = zibbit({u"list"_qs, u"--search"_qs, u"kiss"_qs, u"--json"_qs});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains("\nzibbit: searching without synonyms: there is no plist/tobbles-synonyms.json"),
            run.err.constData());
        QCOMPARE(QJsonDocument::fromJson(run.out).array().size(), 1);
    }

    void anUnknownToneListsTheValidOnes()
    {
        const Run run = zibbit({u"list"_qs, u"--tone"_qs, u"peach"_qs});
        // An unknown tone is a usage error: status 2, the valid names listed, and nothing printed
        // on standard output.
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("zibbit: not a skin tone: peach (one of all, yellow, light, medium-light, medium, "
                                  "medium-dark, dark)"),
            run.err.constData());
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withBundle");
        QTest::addColumn<int>("status");
        // Status 2 covers words, options and names that cannot be parsed or resolved; status 1
        // covers requests that parse but cannot be carried out, such as a set number past the end
        // or a catalog that is missing.
        QTest::newRow("unknown command") << QStringList {QStringLiteral("dance")} << true << 2;
        QTest::newRow("unknown option") << QStringList {QStringLiteral("--frobnicate")} << true << 2;
        QTest::newRow("list with unknown option")
            << QStringList {QStringLiteral("list"), QStringLiteral("--xml")} << true << 2;
        QTest::newRow("set without number")
            << QStringList {QStringLiteral("list"), QStringLiteral("--set")} << true << 2;
        QTest::newRow("set not a number")
            << QStringList {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("x")} << true << 2;
        QTest::newRow("set out of range")
            << QStringList {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("9")} << true << 1;
        QTest::newRow("no catalog") << QStringList {QStringLiteral("list")} << false << 1;
        QTest::newRow("tone without name") << QStringList {u"list"_qs, u"--tone"_qs} << true << 2;
        QTest::newRow("search without words") << QStringList {u"list"_qs, u"--search"_qs} << true << 2;
        QTest::newRow("search in one set")
            << QStringList {u"list"_qs, u"--set"_qs, u"1"_qs, u"--search"_qs, u"kiss"_qs} << true << 2;
        QTest::newRow("search that finds nothing")
            << QStringList {u"list"_qs, u"--search"_qs, u"zebra"_qs} << true << 1;
        const QString send = QStringLiteral("send");
        const QString to = QStringLiteral("--to");
        QTest::newRow("send without service") << QStringList {send, QStringLiteral("love-kiss")} << true << 2;
        QTest::newRow("send to an unknown service")
            << QStringList {send, QStringLiteral("love-kiss"), to, QStringLiteral("fax")} << true << 2;
        QTest::newRow("send to twitter") << QStringList {send, QStringLiteral("love-kiss"), to,
            QStringLiteral("twitter")} << true
                                         << 2;
        QTest::newRow("send an unknown tobble to a screen of the app")
            << QStringList {send, QStringLiteral("nobody"), to, QStringLiteral("email")} << true << 2;
        QTest::newRow("send an unknown tobble")
            << QStringList {send, QStringLiteral("nobody"), to, QStringLiteral("copyGif")} << true << 2;
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withBundle);
        QFETCH(int, status);
        QTemporaryDir empty;
        // Only the rows without a bundle run against the empty folder, which holds no catalog.
        const Run run = withBundle ? zibbit(arguments) : zibbit(arguments, empty.path());
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        const QList<QByteArray> reasons = run.err.trimmed().split('\n');
        // The last line of standard error carries the reason; any earlier lines come from logging.
        QVERIFY2(reasons.last().startsWith("zibbit: "), run.err.constData());
    }

    void anUnreadableCatalogIsReportedWithItsReason()
    {
        QTemporaryDir empty;
        const Run run = zibbit({QStringLiteral("list")}, empty.path());
        QCOMPARE(run.status, 1);
        // The message ends with the bundle folder's path, which changes on every run, so only its
        // start is compared.
        QVERIFY2(run.err.contains("zibbit: the catalog could not be read: there is no plist/tobbles-ZIBBIT.plist in "
                                  "the bundle folder "),
            run.err.constData());
    }

    void prefetchDownloadsOverHttpsOnce()
    {
        ServedHome served;
        QVERIFY(served.ready());
        served.server.setReply(
            QStringLiteral("/assets/gif/facebook-matted/love-heart-eyes.gif"), {200, "image/gif", gif("1")});
        served.server.setReply(
            QStringLiteral("/assets/gif/facebook-matted/love-kiss.gif"), {200, "image/gif", gif("2")});
        const QProcessEnvironment environment = served.environment();
        // The config gif,facebook,matted stores files in gif-matted-facebook and fetches them from
        // /assets/gif/facebook-matted/, as the replies above show.
        const QStringList arguments {QStringLiteral("prefetch"), QStringLiteral("--set"), QStringLiteral("1"),
            QStringLiteral("--config"), QStringLiteral("gif,facebook,matted")};

        const Run first = zibbitBeside(environment, arguments);
        QVERIFY2(first.status == 0, first.err.constData());
        // Progress is counted as [n/total] over the two entries of set 1.
        QVERIFY(first.out.contains("[1/2] love-heart-eyes.gif (gif-matted-facebook): downloaded"));
        QVERIFY(first.out.endsWith("2 downloaded, 0 already local, 0 failed\n"));
        QFile file(served.home.filePath(QStringLiteral("zibbit/assets-app/gif-matted-facebook/love-kiss.gif")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), gif("2"));

        // The second run finds both files on disk and asks the server for nothing new.
        const Run again = zibbitBeside(environment, arguments);
        QCOMPARE(again.status, 0);
        QVERIFY(again.out.endsWith("0 downloaded, 2 already local, 0 failed\n"));

        // No mp4 reply was set on the server, so both files fail; the command prints the totals
        // and still ends with status 1.
        const Run missing = zibbitBeside(environment,
            {QStringLiteral("prefetch"), QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--config"),
                QStringLiteral("mp4,facebook,matted")});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.out.endsWith("0 downloaded, 0 already local, 2 failed\n"));
        QVERIFY(missing.err.contains("zibbit: 2 of 2 files could not be downloaded"));
    }

    void sendDownloadsIntoThePicturesFolderAndMakesAFavorite()
    {
        ServedHome served;
        QVERIFY(served.ready());
        served.server.setReply(
            QStringLiteral("/assets/gif/facebook-matted/love-kiss.gif"), {200, "image/gif", gif("kiss")});
        const QProcessEnvironment environment = served.environment();
        const QStringList send {
            QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"), QStringLiteral("downloadGif")};

        const Run first = zibbitBeside(environment, send);
        QVERIFY2(first.status == 0, first.err.constData());
        // Standard output holds only the result line; logs and errors go to standard error.
        QCOMPARE(first.out, QByteArray("✔ GIF Downloaded!\n"));
        QFile saved(served.home.filePath(QStringLiteral("Pictures/love-kiss.gif")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), gif("kiss"));
        const Run favorites = zibbitBeside(environment,
            {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0"), QStringLiteral("--json")});
        // The sent tobble becomes the first entry of the favorites, set 0.
        QCOMPARE(QJsonDocument::fromJson(favorites.out).array().first().toObject()[QStringLiteral("_name")].toString(),
            QStringLiteral("love-kiss"));

        // Now local: no second transfer, and the first picture stays as it was.
        const qsizetype requests = served.server.requests().size();
        QCOMPARE(zibbitBeside(environment, send).status, 0);
        QCOMPARE(served.server.requests().size(), requests);
        // The second picture gets a numbered name instead of overwriting the first.
        QVERIFY(QFile::exists(served.home.filePath(QStringLiteral("Pictures/love-kiss 2.gif"))));

        // No video is served, so this send fails with status 1, a download error line and the line
        // that names the failed send.
        const Run failed = zibbitBeside(environment,
            {QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"),
                QStringLiteral("downloadVideo")});
        QCOMPARE(failed.status, 1);
        QVERIFY(failed.out.isEmpty());
        QVERIFY2(failed.err.contains("✘ Download Error: "), failed.err.constData());
        QVERIFY(failed.err.contains("zibbit: love-kiss was not sent to downloadVideo"));
    }

    // A service this desktop has no app for is refused before anything is downloaded, saved or
    // made a favorite.
    void sendToAServiceWithoutItsAppIsRefusedFirst_data()
    {
        QTest::addColumn<QString>("service");
        QTest::newRow("tiktok") << QStringLiteral("tiktok");
        QTest::newRow("instagram") << QStringLiteral("instagram");
        QTest::newRow("snapchat") << QStringLiteral("snapchat");
        QTest::newRow("email: a screen of the app") << QStringLiteral("email");
    }

    void sendToAServiceWithoutItsAppIsRefusedFirst()
    {
        QFETCH(QString, service);
        ServedHome served;
        QVERIFY(served.ready());
        QProcessEnvironment environment = served.environment();
        // XDG_DATA_DIRS points at a folder that does not exist, so no application for these
        // services can be found.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), served.home.filePath(QStringLiteral("no-apps")));
        const Run run = zibbitBeside(
            environment, {QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"), service});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(
                     QByteArray("zibbit: cannot send to " + service.toUtf8() + ": no application on this desktop")),
            run.err.constData());
        // The refusal comes before any work: no request reached the server, no pictures folder was
        // made, and the default favorite still stands first.
        QVERIFY(served.server.requests().isEmpty());
        QVERIFY(!QDir(served.home.filePath(QStringLiteral("Pictures"))).exists());
        const Run favorites = zibbitBeside(environment,
            {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0"), QStringLiteral("--json")});
        QCOMPARE(QJsonDocument::fromJson(favorites.out).array().first().toObject()[QStringLiteral("_name")].toString(),
            QStringLiteral("animals-dog-pant"));
    }

    void aShareThatNeedsAScreenIsShownInTheApp_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("over the session bus") << true;
        QTest::newRow("over the local socket") << false;
    }

    // The command starts the app, which shows the share screen and chooses the service there (mail:
    // the composer gets the tobble); a second command finds the app running. Both end once the app
    // has taken the request, and the app made the tobble a favorite.
    void aShareThatNeedsAScreenIsShownInTheApp()
    {
        QFETCH(bool, bus);
        MailRecorder mail;
        QVERIFY(mail.ready());
        AppSession session(bus);
        QVERIFY(session.ready());
        QTemporaryDir home;
        placeGifs(home.path(), {QStringLiteral("love-kiss")});
        QProcessEnvironment environment = localEnvironment(home, QStringLiteral(TEST_DATA_DIR "/bundle"));
        session.apply(environment);
        // The offscreen platform lets the started app run without any display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        mail.apply(environment);
        const QStringList send {
            QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"), QStringLiteral("email")};
        // Mails recorded by earlier tests in this process are skipped.
        const qsizetype before = mail.recorded();

        const Run first = zibbitBeside(environment, send, 60000);
        QVERIFY2(first.status == 0, first.err.constData());
        QCOMPARE(first.out, QByteArray("✔ Zibbit shows the share screen of love-kiss and chooses email\n"));
        const auto app = session.appPid();
        QVERIFY(app);
        // Mail is handed over after the command has already ended, so the count is polled for up
        // to 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(mail.mailsAfter(before).size(), 1, 20000);
        // The attach parameter, fully decoded, is the path of the file that was handed to the mail
        // program.
        const QString attachment = mail.mailsAfter(before).first().queryItemValue(u"attach"_qs, QUrl::FullyDecoded);
        QFile attached(attachment);
        QVERIFY2(attached.open(QIODevice::ReadOnly), qPrintable(attachment));
        QCOMPARE(attached.readAll(), QByteArray("GIF89a love-kiss"));

        const Run second = zibbitBeside(environment, send, 60000);
        QVERIFY2(second.status == 0, second.err.constData());
        // The same pid shows that the second command reached the running app instead of starting
        // another one.
        QCOMPARE(session.appPid(), app);
        QTRY_COMPARE_WITH_TIMEOUT(mail.mailsAfter(before).size(), 2, 20000);
        const Run favorites = zibbitBeside(environment,
            {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0"), QStringLiteral("--json")});
        QCOMPARE(QJsonDocument::fromJson(favorites.out).array().first().toObject()[QStringLiteral("_name")].toString(),
            QStringLiteral("love-kiss"));
    }

    // No app runs and the one started cannot open its window: one line says why, status 1.
    void aShareThatNeedsAScreenFailsWhenTheAppCannotStart()
    {
        const rlimit noCore {0, 0};
        // Resource limits pass to the processes this test starts, and the limit stays set for the
        // rest of this test process.
        QCOMPARE(::setrlimit(RLIMIT_CORE, &noCore), 0); // the app aborts without a display
        AppSession session(false);
        QVERIFY(session.ready());
        QTemporaryDir home;
        QProcessEnvironment environment = localEnvironment(home, QStringLiteral(TEST_DATA_DIR "/bundle"));
        session.apply(environment);
        // A platform name that does not exist, so the app that is started cannot open its window.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        const Run run = zibbitBeside(environment,
            {QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"), QStringLiteral("ios")},
            60000);
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        // After the logger's banner, the one line of the reason.
        const QList<QByteArray> lines = run.err.trimmed().split('\n');
        // At most a logger banner and the one line of the reason.
        QVERIFY2(lines.size() <= 2, run.err.constData());
        QVERIFY2(lines.last().startsWith("zibbit: Zibbit was started for this, but it was stopped by a signal"),
            run.err.constData());
        // The app that failed is not left running behind the command.
        QVERIFY(!session.appPid());
    }

    // Whatever the server sends is no longer the sticker: a page served as a GIF is a failed send.
    void aPageServedAsAGifIsAFailedSend()
    {
        ServedHome served;
        QVERIFY(served.ready());
        served.server.setReply(
            QStringLiteral("/assets/gif/facebook-matted/love-kiss.gif"), {200, "image/gif", "<html>Sign in</html>"});
        const Run run = zibbitBeside(served.environment(),
            {QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"),
                QStringLiteral("downloadGif")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        // The downloaded bytes are checked as a GIF, so an HTML page with a GIF content type is
        // rejected.
        QVERIFY2(run.err.contains("✘ Download Error: The server's answer is not a GIF file.\n"), run.err.constData());
        QVERIFY(run.err.contains("zibbit: love-kiss was not sent to downloadGif"));
        // Nothing was kept: no asset file and no pictures folder.
        QVERIFY(!QFile::exists(
            served.home.filePath(QStringLiteral("zibbit/assets-app/gif-matted-facebook/love-kiss.gif"))));
        QVERIFY(!QDir(served.home.filePath(QStringLiteral("Pictures"))).exists());
    }

    // A stored favorite whose name would lead out of the asset folder is dropped when read back.
    void aStoredNameThatLeavesTheFolderIsNeverSent()
    {
        ServedHome served;
        QVERIFY(served.ready());
        {
            SqlitePreferenceStore standard(served.home.filePath(QStringLiteral("config/zibbit/standard.sqlite")));
            SqlitePreferenceStore suite(served.home.filePath(QStringLiteral("config/zibbit/suite.sqlite")));
            DataStore(standard, suite, nullptr, std::nullopt)
                .setFavorites({{QStringLiteral("../../../escaped"), QStringLiteral("Out"), 1, 0, false}});
        }
        const QProcessEnvironment environment = served.environment();
        const Run run = zibbitBeside(environment,
            {QStringLiteral("send"), QStringLiteral("../../../escaped"), QStringLiteral("--to"),
                QStringLiteral("downloadGif")});
        // The stored name is dropped on reading, so the send treats it as an unknown name, which
        // is status 2.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("there is no tobble named ../../../escaped"), run.err.constData());
        QVERIFY(served.server.requests().isEmpty());
        QVERIFY(!QFile::exists(served.home.filePath(QStringLiteral("escaped.gif"))));
        // Neither home nor the folder above it gained a file from the name's path.
        QVERIFY(!QFile::exists(QDir(served.home.path()).absoluteFilePath(QStringLiteral("../escaped.gif"))));
    }

    // Settings that cannot be read must not pass for a fresh install's: the command says why and
    // fails (a send fails when it cannot keep its favorite: aFavoriteThatCannotBeKeptFailsTheSend).
    void aStoreThatCannotBeOpenedFailsTheCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("favorites") << QStringList {u"list"_qs, u"--set"_qs, u"0"_qs};
        QTest::newRow("every set as JSON") << QStringList {u"list"_qs, u"--json"_qs};
        QTest::newRow("prefetch") << QStringList {u"prefetch"_qs, u"--set"_qs, u"0"_qs};
        QTest::newRow("update check") << QStringList {u"--background-fetch"_qs};
    }

    void aStoreThatCannotBeOpenedFailsTheCommand()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        // A file where the config folder belongs holds no store, whoever runs the test (root too).
        const QString folder = home.filePath(u"config/zibbit"_qs);
        QVERIFY(QDir().mkpath(home.filePath(u"config"_qs)));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run run = zibbitBeside(localEnvironment(home, QStringLiteral(TEST_DATA_DIR "/bundle")), arguments);
        QCOMPARE(run.status, 1);
        // For a home at <home>, the reason reads "zibbit: the settings cannot be read:
        // <home>/config/zibbit/standard.sqlite: <home>/config/zibbit is not a folder".
        const QByteArray reason = "zibbit: the settings cannot be read: " + QFile::encodeName(folder)
            + "/standard.sqlite: " + QFile::encodeName(folder) + " is not a folder\n";
        QVERIFY2(run.err.contains(reason), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        // The command did not replace the blocking file with a folder.
        QVERIFY(QFileInfo(folder).isFile());
    }

    // Command-line runs log to the error stream at the chosen level; the result on standard output
    // stays clean, and a catalog that cannot be read is named with what is wrong with it.
    void logsShowOnTheErrorStreamAtTheChosenLevel()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // At info level the catalog's loading is logged on standard error, while standard output
        // still parses as JSON with both sets.
        environment.insert(QStringLiteral("ZIBBIT_LOG_LEVEL"), QStringLiteral("info"));
        environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), QStringLiteral(TEST_DATA_DIR "/bundle"));
        const Run json = zibbitBeside(environment, {QStringLiteral("list"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        QCOMPARE(QJsonDocument::fromJson(json.out).array().size(), 2);
        QVERIFY2(json.err.contains("Tobbles:load:idx:tobble-set-1"), json.err.constData());

        QTemporaryDir bundle;
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("plist")));
        const QString catalog = bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist"));
        QFile file(catalog);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>not a catalog</html>");
        file.close();
        // At error level the loader's own complaint is still shown, and the final line names the
        // catalog's path and what is wrong with it.
        environment.insert(QStringLiteral("ZIBBIT_LOG_LEVEL"), QStringLiteral("error"));
        environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), bundle.path());
        const Run broken = zibbitBeside(environment, {QStringLiteral("list")});
        QCOMPARE(broken.status, 1);
        QVERIFY(broken.out.isEmpty());
        QVERIFY2(
            broken.err.contains("loadTobbles: plist/tobbles-ZIBBIT.plist result missing???"), broken.err.constData());
        // The reason is the last line, so it must match exactly.
        QCOMPARE(broken.err.trimmed().split('\n').last(),
            "zibbit: the catalog could not be read: " + catalog.toUtf8()
                + " is not a property list with a dictionary at its top");
    }

    // A picture folder that cannot be used is named, with the reason, when errors are logged.
    void aPictureFolderProblemSaysWhichFolderAndWhy()
    {
        ServedHome served;
        QVERIFY(served.ready());
        served.server.setReply(
            QStringLiteral("/assets/gif/facebook-matted/love-kiss.gif"), {200, "image/gif", gif("kiss")});
        QFile blocker(served.home.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcessEnvironment environment = served.environment();
        // The pictures folder would have to lie inside an ordinary file, so it cannot be made.
        environment.insert(QStringLiteral("XDG_PICTURES_DIR"), blocker.fileName() + u"/Pictures");
        environment.insert(QStringLiteral("ZIBBIT_LOG_LEVEL"), QStringLiteral("error"));
        const Run run = zibbitBeside(environment,
            {QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"),
                QStringLiteral("downloadGif")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QByteArray("the pictures folder " + blocker.fileName().toUtf8()
                     + "/Pictures cannot be made: " + blocker.fileName().toUtf8() + " is a file, not a folder")),
            run.err.constData());
    }

    // Descriptions reach the terminal with their control characters escaped.
    void listEscapesControlCharacters()
    {
        QTemporaryDir bundle;
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("plist")));
        QFile file(bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The character references put raw control characters into the description once the
        // property list is parsed.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>tobble-set-1</key>"
                   "<dict><key>a</key><dict><key>name</key><string>love-kiss</string><key>localizedDescription</key>"
                   "<string>Kiss &#27;[2J&#27;]0;owned&#7; &#x202E;txt</string><key>row</key><integer>0</integer>"
                   "<key>set</key><integer>1</integer><key>tones</key><false/></dict></dict></dict></plist>");
        file.close();
        const Run run = zibbit({QStringLiteral("list")}, bundle.path());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("Kiss \\u001b[2J\\u001b]0;owned\\u0007 \\u202etxt"), run.out.constData());
        // Checks for the raw escape and bell bytes anywhere in the output, not only in this
        // description.
        QVERIFY(!run.out.contains('\x1b') && !run.out.contains('\x07'));
    }

    // Links as a desktop entry hands them over: each one, in order; anything else is a usage error.
    void linksStartTheApp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("urls");
        const QString first = QStringLiteral("https://zibbit.example.com/tiktok/?code=1");
        const QString second = QStringLiteral("fb1234://authorize#x");
        // With no arguments the request is still to start the app, carrying no links.
        QTest::newRow("none") << QStringList {} << QStringList {};
        QTest::newRow("one link") << QStringList {first} << QStringList {first};
        QTest::newRow("two links") << QStringList {first, second} << QStringList {first, second};
    }

    void linksStartTheApp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, urls);
        // parse returns a variant; the links must produce the start-app alternative, holding the
        // links in the order they were given.
        const auto request = CommandLine::parse(arguments);
        const auto* start = std::get_if<CommandLine::StartApp>(&request);
        QVERIFY(start);
        QStringList parsed;
        for (const QUrl& url : start->urls)
            parsed.append(url.toString());
        QCOMPARE(parsed, urls);
    }

    void aLinkThenAWordIsAUsageError()
    {
        const auto request
            = CommandLine::parse({QStringLiteral("https://zibbit.example.com/"), QStringLiteral("list")});
        const auto* error = std::get_if<CommandLine::UsageError>(&request);
        QVERIFY(error);
        // Once a link has been given, every later argument must be a link as well, and the message
        // names the first word that is not one.
        QCOMPARE(error->message, QStringLiteral("not a URL: list"));
    }

    // Names and descriptions holding "%1" or "%2" are printed as they are, each in its column.
    void listShowsPercentSignsVerbatim_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // If such text went through QString::arg formatting it would be altered, so the printed
        // row must show it unchanged.
        QTest::newRow("%1 in the name") << QStringLiteral("love-%1") << QStringLiteral("Kiss");
        QTest::newRow("%2 in the name") << QStringLiteral("love-%2-kiss") << QStringLiteral("Kiss");
        QTest::newRow("%1 in the description") << QStringLiteral("love-kiss") << QStringLiteral("100%1 love");
    }

    void listShowsPercentSignsVerbatim()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QTemporaryDir bundle;
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("plist")));
        QFile file(bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                           u"<key>tobble-set-1</key><dict><key>a</key><dict><key>name</key><string>"
            % name % u"</string><key>localizedDescription</key><string>" % description
            % u"</string><key>row</key><integer>7</integer><key>set</key><integer>1</integer><key>tones</key>"
              u"<true/></dict></dict></dict></plist>")
                       .toUtf8());
        file.close();
        const Run run = zibbit({QStringLiteral("list")}, bundle.path());
        QCOMPARE(run.status, 0);
        // The row is rebuilt with the table's widths: the name padded to 28 columns and the
        // description to 32, two spaces between columns, and "yes" because this entry has tones.
        // For example, "love-%1" has 7 characters and gets 21 spaces.
        const QString expected
            = QStringLiteral("0       7  ") % name.leftJustified(28) % u"  " % description.leftJustified(32) % u"  yes";
        QVERIFY2(QString::fromUtf8(run.out).split(u'\n').contains(expected), run.out.constData());
    }

    // Twenty sends at once, and the app's own catalog and store beside them: every favorite stays.
    void concurrentSendsKeepEveryFavorite()
    {
        QTemporaryDir home;
        QTemporaryDir bundle;
        QStringList sent;
        QStringList tapped;
        for (int i = 0; i < 20; ++i)
            sent.append(QStringLiteral("sent-%1").arg(i, 2, 10, QChar(u'0')));
        for (int i = 0; i < 5; ++i)
            tapped.append(QStringLiteral("tapped-%1").arg(i));
        writeBundle(bundle.path(), sent + tapped);
        placeGifs(home.path(), sent);
        const QProcessEnvironment environment = localEnvironment(home, bundle.path());
        QList<QProcess*> sends;
        for (const QString& name : sent) {
            auto* send = new QProcess(this);
            send->setProcessEnvironment(environment);
            // All twenty sends start before this process touches the store, so they run against it
            // at the same time as the taps below.
            send->start(QStringLiteral(ZIBBIT_EXECUTABLE),
                {QStringLiteral("send"), name, QStringLiteral("--to"), QStringLiteral("downloadGif")});
            sends.append(send);
        }

        // The in-process catalog reads its bundle from this variable, so it is set only around
        // load() and removed again at once.
        qputenv("ZIBBIT_BUNDLE_DIR", bundle.path().toUtf8());
        SqlitePreferenceStore standard(home.filePath(QStringLiteral("config/zibbit/standard.sqlite")));
        // One store serves in both roles.
        DataStore store(standard, standard, nullptr, std::nullopt);
        Tobbles app(store);
        app.load();
        qunsetenv("ZIBBIT_BUNDLE_DIR");
        // writeBundle wrote two sets.
        QCOMPARE(app.setCount(), 2);
        for (const QString& name : tapped) {
            app.addFavorite(*app.tobble(name));
            // The pause runs the event loop and keeps the taps apart in time, so their order is
            // plain when it is read back.
            QTest::qWait(50);
        }

        for (QProcess* send : sends) {
            // A send may have ended while the taps ran the event loop; waiting on it then answers false.
            QVERIFY(send->state() == QProcess::NotRunning || send->waitForFinished(120000));
            // UnknownError means no error was recorded: the child started and was neither crashed
            // nor timed out.
            QCOMPARE(send->error(), QProcess::UnknownError); // started, and ended by itself
            QCOMPARE(send->exitStatus(), QProcess::NormalExit);
            QVERIFY2(send->exitCode() == 0, send->readAllStandardError().constData());
        }
        const QStringList favorites = namesOf(store.favorites());
        // All 26 names are expected: 20 sends, 5 taps and the bundle's default favorite.
        QStringList expected = sent + tapped + QStringList {QStringLiteral("animals-dog-pant")};
        expected.sort();
        QStringList kept = favorites;
        kept.sort();
        QCOMPARE(kept, expected);
        // Newest first: the taps, made one after another, stand in the order they were made.
        for (qsizetype i = 1; i < tapped.size(); ++i)
            QVERIFY(favorites.indexOf(tapped[i]) < favorites.indexOf(tapped[i - 1]));
        // The default favorite, the oldest entry, stays last.
        QCOMPARE(favorites.last(), QStringLiteral("animals-dog-pant"));
    }

    void pinAndUnpin_data()
    {
        QTest::addColumn<QStringList>("before"); // commands run first, one a line
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // Splits a command line on single spaces.
        const auto words = [](const char* line) { return QString::fromUtf8(line).split(u' '); };
        QTest::newRow("pin") << QStringList() << words("pin b") << 0 << QByteArray("✔ b is pinned to the favorites\n")
                             << QByteArray();
        QTest::newRow("pinned already") << QStringList {QStringLiteral("pin b")} << words("pin b") << 0
                                        << QByteArray("✔ b is pinned already\n") << QByteArray();
        QTest::newRow("unpin") << QStringList {QStringLiteral("pin b")} << words("unpin b") << 0
                               << QByteArray("✔ b is no longer pinned\n") << QByteArray();
        QTest::newRow("unpin what is not pinned")
            << QStringList() << words("unpin b") << 1 << QByteArray() << QByteArray("zibbit: b is not pinned\n");
        QTest::newRow("unknown name") << QStringList() << words("pin nobody") << 2 << QByteArray()
                                      << QByteArray(
                                             "zibbit: there is no tobble named nobody (zibbit list shows them)\n");
        QTest::newRow("unknown name with a control character")
            << QStringList() << QStringList {QStringLiteral("unpin"), QStringLiteral("b\u001b[2J")} << 2 << QByteArray()
            << QByteArray("zibbit: there is no tobble named b\\u001b[2J (zibbit list shows them)\n");
        QTest::newRow("no name") << QStringList() << words("pin") << 2 << QByteArray()
                                 << QByteArray("zibbit: pin takes one tobble name (see zibbit --help)\n");
        QTest::newRow("two names") << QStringList() << words("unpin a b") << 2 << QByteArray()
                                   << QByteArray("zibbit: unpin takes one tobble name (see zibbit --help)\n");
    }

    void pinAndUnpin()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, command);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir home;
        QTemporaryDir bundle;
        writeBundle(bundle.path(), {QStringLiteral("a"), QStringLiteral("b")});
        const QProcessEnvironment environment = localEnvironment(home, bundle.path());
        for (const QString& line : before)
            QCOMPARE(zibbitBeside(environment, line.split(u' ')).status, 0);
        const Run run = zibbitBeside(environment, command);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, out);
        // endsWith leaves room for log lines before the message; an empty expected error matches
        // any output.
        QVERIFY2(run.err.endsWith(err), run.err.constData());
    }

    // Pinned favorites stand first and say so, in the table and in JSON.
    void listMarksPins()
    {
        QTemporaryDir home;
        QTemporaryDir bundle;
        writeBundle(bundle.path(), {QStringLiteral("a"), QStringLiteral("b")});
        // Only a has a local file, so sending a needs no server.
        placeGifs(home.path(), {QStringLiteral("a")});
        const QProcessEnvironment environment = localEnvironment(home, bundle.path());
        QCOMPARE(zibbitBeside(environment, {QStringLiteral("pin"), QStringLiteral("b")}).status, 0);
        QCOMPARE(
            zibbitBeside(environment,
                {QStringLiteral("send"), QStringLiteral("a"), QStringLiteral("--to"), QStringLiteral("downloadGif")})
                .status,
            0);
        const Run table
            = zibbitBeside(environment, {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0")});
        const QStringList rows = QString::fromUtf8(table.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 4);
        // Pinned b comes first and carries the pinned mark after the tones column; sent a and the
        // default favorite follow without it.
        QVERIFY2(rows[1].startsWith(u"0       1  b  ") && rows[1].endsWith(u"  no     pinned"), qPrintable(rows[1]));
        QVERIFY2(rows[2].startsWith(u"0       0  a  ") && rows[2].endsWith(u"  no"), qPrintable(rows[2]));
        QVERIFY2(rows[3].contains(u"animals-dog-pant") && rows[3].endsWith(u"  no"), qPrintable(rows[3]));
        const Run json = zibbitBeside(environment,
            {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0"), QStringLiteral("--json")});
        QStringList pinned;
        for (const QJsonValue entry : QJsonDocument::fromJson(json.out).array())
            pinned.append(entry[u"_name"].toString() % u'=' % (entry[u"pinned"].toBool() ? u"pinned" : u"sent"));
        QCOMPARE(pinned,
            (QStringList {
                QStringLiteral("b=pinned"), QStringLiteral("a=sent"), QStringLiteral("animals-dog-pant=sent")}));
        // Only the favorites carry the mark.
        const Run sets = zibbitBeside(environment, {QStringLiteral("list"), QStringLiteral("--json")});
        // In a set other than the favorites, entries have no pinned key at all.
        QVERIFY(!QJsonDocument::fromJson(sets.out).array()[1].toArray().first().toObject().contains(u"pinned"));
    }

    // Twenty sends and five pins at once, each its own process on the one store: nothing is lost, the
    // pins stand first, and a pinned tobble that was also sent is not shown twice.
    void concurrentSendsAndPinsKeepEverything()
    {
        QTemporaryDir home;
        QTemporaryDir bundle;
        QStringList sent;
        QStringList pins;
        for (int i = 0; i < 20; ++i)
            sent.append(QStringLiteral("sent-%1").arg(i, 2, 10, QChar(u'0')));
        for (int i = 0; i < 4; ++i)
            pins.append(QStringLiteral("pin-%1").arg(i));
        // The last name sent is also pinned.
        pins.append(sent.last()); // sent and pinned at the same moment
        // The bundle holds every sent name and the four other pin names; sent-19 is in it once,
        // among the sent names.
        writeBundle(bundle.path(), sent + pins.first(4));
        placeGifs(home.path(), sent);
        const QProcessEnvironment environment = localEnvironment(home, bundle.path());
        QList<QProcess*> runs;
        const auto start = [&](const QStringList& arguments) {
            auto* run = new QProcess(this);
            run->setProcessEnvironment(environment);
            run->start(QStringLiteral(ZIBBIT_EXECUTABLE), arguments);
            runs.append(run);
        };
        for (qsizetype i = 0; i < sent.size(); ++i) {
            start({QStringLiteral("send"), sent[i], QStringLiteral("--to"), QStringLiteral("downloadGif")});
            // A pin starts after every fourth send: i = 3, 7, 11, 15, 19 gives pins[0] to pins[4],
            // and the last of these pins sent-19 right after its own send starts.
            if (i % 4 == 3)
                start({QStringLiteral("pin"), pins[i / 4]});
        }
        for (QProcess* run : runs) {
            QVERIFY(run->waitForFinished(120000));
            QCOMPARE(run->exitStatus(), QProcess::NormalExit);
            QVERIFY2(run->exitCode() == 0, run->readAllStandardError().constData());
        }
        const Run listed = zibbitBeside(environment,
            {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0"), QStringLiteral("--json")});
        QStringList favorites;
        QStringList pinned;
        for (const QJsonValue entry : QJsonDocument::fromJson(listed.out).array()) {
            favorites.append(entry[u"_name"].toString());
            if (entry[u"pinned"].toBool())
                pinned.append(favorites.last());
        }
        // 20 + 4 + 1 = 25: sent-19, both sent and pinned, is listed only once.
        QCOMPARE(favorites.size(), sent.size() + 4 + 1);
        QStringList expectedPins = pins;
        expectedPins.sort();
        QStringList pinsFirst = favorites.first(pins.size());
        pinsFirst.sort();
        QCOMPARE(pinsFirst, expectedPins);
        // The first five entries are exactly the pins, and only they carry the mark.
        QCOMPARE(pinned, favorites.first(pins.size()));
        QStringList kept = favorites;
        kept.sort();
        QStringList expected = sent + pins.first(4) + QStringList {QStringLiteral("animals-dog-pant")};
        expected.sort();
        QCOMPARE(kept, expected);
    }

    void aFavoriteThatCannotBeKeptFailsTheSend_data()
    {
        QTest::addColumn<QString>("hostile");
        QTest::newRow("store is a folder") << QStringLiteral("folder");
        QTest::newRow("store's folder is a file") << QStringLiteral("file");
        QTest::newRow("store is a link") << QStringLiteral("link");
        QTest::newRow("store is read-only") << QStringLiteral("read-only");
        QTest::newRow("store is locked by another process") << QStringLiteral("locked");
    }

    // The tobble is still sent; the lost favorite is an error (status 1), and what the store held
    // before is still there.
    void aFavoriteThatCannotBeKeptFailsTheSend()
    {
        QFETCH(QString, hostile);
        // Root ignores file permissions, so this row would not fail there.
        if (hostile == u"read-only" && ::geteuid() == 0)
            QSKIP("root writes to read-only files");
        QTemporaryDir home;
        placeGifs(home.path(), {QStringLiteral("love-kiss")});
        const QString config = home.filePath(QStringLiteral("config/zibbit"));
        const QString storePath = config + u"/standard.sqlite";
        const QByteArray earlier = QByteArrayLiteral("[]");
        QDir().mkpath(config);
        if (hostile == u"folder") {
            // A folder standing at the store's path.
            QVERIFY(QDir().mkpath(storePath));
        } else if (hostile == u"file") {
            // The config folder is replaced by an ordinary file.
            QDir(config).removeRecursively();
            QFile blocker(config);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (hostile == u"link") {
            // The store's path is a symbolic link to a file that does not exist.
            QVERIFY(QFile::link(home.filePath(QStringLiteral("elsewhere.sqlite")), storePath));
        } else {
            SqlitePreferenceStore store(storePath);
            // The other rows start from a real store holding an empty favorites list, which must
            // still be there afterwards.
            QVERIFY(store.setValue(QStringLiteral("app-favorites"), earlier));
        }
        if (hostile == u"read-only") {
            QVERIFY(QFile::setPermissions(storePath, QFileDevice::ReadOwner));
            // The folder keeps read and search permission but loses write permission.
            QVERIFY(QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        std::optional<StoreLock> lock;
        if (hostile == u"locked") {
            lock.emplace(storePath, false);
            QVERIFY(lock->locked());
        }

        const Run run = zibbitBeside(localEnvironment(home, QStringLiteral(TEST_DATA_DIR "/bundle")),
            {QStringLiteral("send"), QStringLiteral("love-kiss"), QStringLiteral("--to"),
                QStringLiteral("downloadGif")});

        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("zibbit: love-kiss could not be kept as a favorite: "), run.err.constData());
        // The download itself succeeds and is reported; only keeping the favorite fails.
        QCOMPARE(run.out, QByteArray("✔ GIF Downloaded!\n"));
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("Pictures/love-kiss.gif"))));
        // The lock is released before the store is read back below.
        lock.reset();
        if (hostile == u"read-only" || hostile == u"locked") {
            // Write permission comes back so the store can be opened and the temporary folder
            // removed; the earlier value must be unchanged.
            QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QCOMPARE(SqlitePreferenceStore(storePath).value(QStringLiteral("app-favorites")),
                std::optional(PreferenceValue(earlier)));
        }
    }

    void helpAndVersion()
    {
        const Run help = zibbit({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        // The help text must contain the list command's full usage line.
        QVERIFY(help.out.contains("zibbit list [--set N | --search WORDS] [--tone TONE] [--json]"));
        const Run version = zibbit({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        // The version line starts with the program's name.
        QVERIFY(version.out.startsWith("zibbit "));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
