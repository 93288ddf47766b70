/*
 * Tests the Linux platform code. This covers the login kits' recognition of their callback
 * addresses, the WebP coder on good and damaged input, and above all SingleInstance, which lets a
 * later command hand a URL or a share to the running app over a local socket or the session bus.
 * The socket tests check where the socket goes and with which modes, under various runtime-folder
 * environments. They also check that a listener owned by another user never receives data, that
 * URLs are limited to 64 KiB, and that a share makes the round trip. The bus tests drive the
 * service through dbus-send or a second connection. The helpers fork a listener for another user,
 * scope environment variables and run a blocking hand-over on its own thread.
 */
#include "linux/LinuxFacebookKit.h"
#include "linux/LinuxTikTokKit.h"
#include "linux/RunningAppLauncher.h"
#include "linux/SingleInstance.h"
#include "linux/WebPCoder.h"
#include "support/FakeUrlOpener.h"
#include "support/FileMode.h"
#include "support/WebPFixtures.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <future>

namespace {

// A listener at a path owned by another user: bound as root, listening as the given user (the
// credentials a client sees are those of the listen() call). Whatever it receives comes back to
// this process through a pipe.
class Squatter
{
public:
    // Forks a child that binds, drops to user and listens. The parent blocks until the child
    // writes a '1' on the ready pipe, so listening() is true only when every step in the child
    // succeeded. A failed pipe or fork leaves listening false. The parent closes its copies of
    // both write ends, so its reads see end-of-file once the child is gone.
    Squatter(const QString& path, uid_t user)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_received) != 0)
            return;
        const QByteArray native = QFile::encodeName(path);
        m_pid = ::fork();
        if (m_pid == 0)
            serve(native, user, ready[1]); // never returns
        ::close(ready[1]);
        ::close(m_received[1]);
        char answer = 0;
        m_listening = m_pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == '1';
        ::close(ready[0]);
    }
    // Kills and reaps the child, which would otherwise sit in accept forever.
    ~Squatter()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_received[0]);
    }
    Squatter(const Squatter&) = delete;
    Squatter& operator=(const Squatter&) = delete;

    bool listening() const { return m_listening; }
    // Drains whatever the child has forwarded so far without blocking. The read end is made
    // non-blocking, so the loop stops at the first read that would wait as well as at end-of-file.
    QByteArray received() const
    {
        ::fcntl(m_received[0], F_SETFL, O_NONBLOCK);
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t got; (got = ::read(m_received[0], buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        return bytes;
    }

private:
    // In the child: system calls only.
    [[noreturn]] void serve(const QByteArray& path, uid_t user, int ready) const
    {
        // socket's result is not checked; if it failed, bind fails too and no ready byte is
        // written.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copying one byte less than sun_path keeps the final zero from the zero-initialised
        // address, so an over-long path is cut short rather than left without a terminator.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // setgid has to come before setuid, because once the uid is no longer root the process
        // cannot change its group. The same number serves as both uid and gid.
        const bool dropped = ::setgid(user) == 0 && ::setuid(user) == 0;
        // Every failure skips the ready byte, which the parent reads as not listening.
        if (bound && dropped && ::listen(fd, 4) == 0 && ::write(ready, "1", 1) == 1) {
            // Serves one connection at a time until accept fails, copying each client's bytes
            // unchanged into the pipe. A short write to the pipe ends that client. The function
            // ends in _exit, so the forked copy of the test process runs no destructors or exit
            // handlers.
            for (int client; (client = ::accept(fd, nullptr, nullptr)) >= 0;) {
                char buffer[4096];
                for (ssize_t got; (got = ::read(client, buffer, sizeof buffer)) > 0;) {
                    if (::write(m_received[1], buffer, static_cast<size_t>(got)) != got)
                        break;
                }
                ::close(client);
            }
        }
        ::_exit(0);
    }

    // Stays -1 unless the fork succeeded; only a positive pid is killed in the destructor.
    pid_t m_pid = -1;
    // The pipe carrying what the child receives: [0] is read here, and [1] is written by the
    // child.
    int m_received[2] = {-1, -1};
    bool m_listening = false;
};

// Sets an environment variable for a scope (unset when value is null) and restores it.
class ScopedEnvironment
{
public:
    // Records the old value and whether the variable was set before changing anything. That way a
    // variable that was set but empty is restored as set and empty, which qgetenv alone could not
    // tell from unset.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        // Only a null QByteArray unsets. An empty but non-null one sets the variable to an empty
        // string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Kept as the pointer given, so name must outlive the object; every caller here passes a
    // string literal.
    const char* m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// Lists the names of Unix sockets directly in folder. QDir::System is needed because QDir counts
// sockets as neither files nor folders. lstat checks the type without following links, so a link
// to a socket is not counted. A missing folder gives an empty list.
QStringList socketsIn(const QString& folder)
{
    QStringList sockets;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info
        {
        };
        if (::lstat(qPrintable(entry.filePath()), &info) == 0 && S_ISSOCK(info.st_mode))
            sockets.append(entry.fileName());
    }
    return sockets;
}

// Gives a name unique to the test and the process, e.g. test.zibbit.private.4242 for "private" in
// pid 4242, so parallel runs do not collide.
QString instanceName(const char* test)
{
    return QStringLiteral("test.zibbit.%1.%2").arg(QLatin1StringView(test)).arg(QCoreApplication::applicationPid());
}

// The running app's answer to a share in these tests.
SingleInstance::ShareAnswer answerShare(const QString& tobble, const QString& service)
{
    // Only the tobble named nobody is refused, with unknownTobble. Any other pair gets a text
    // built from both arguments, e.g. love-kiss and email give "shows love-kiss with email".
    if (tobble == u"nobody")
        return std::unexpected(ShareRefusal {ShareRefusal::Code::unknownTobble, u"there is no tobble named nobody"_qs});
    return u"shows " % tobble % u" with " % service;
}

// A command's hand-over, made on a thread of its own while this one's event loop serves the app.
std::expected<QString, SingleInstance::HandOverError> handOver(const SingleInstance& command, const QString& tobble)
{
    // handOverShare blocks until the app answers, and the app is served by this thread's event
    // loop. The call therefore runs on another thread while qWaitFor keeps processing events here.
    // The service passed is always email.
    auto answer
        = std::async(std::launch::async, [&command, tobble] { return command.handOverShare(tobble, u"email"_qs); });
    // Polls the future without blocking, for at most 30000 ms.
    if (!QTest::qWaitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000))
        qFatal("the hand-over did not end"); // the thread still reads from command
    return answer.get();
}

} // namespace

class TestKits : public QObject
{
    Q_OBJECT
private slots:
    // The kit accepts only https to the configured host, in any letter case, on the default port,
    // with no user info, and with a path at or below the tiktok folder. The tiktokx row shows the
    // match is on the whole path segment, not on the text as a prefix.
    void tikTokRecognisesItsRedirectAddressOnly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("redirect") << QStringLiteral("https://zibbit.example.com/tiktok/?code=1") << true;
        QTest::newRow("deeper path") << QStringLiteral("https://ZIBBIT.example.com/tiktok/done") << true;
        QTest::newRow("plain http") << QStringLiteral("http://zibbit.example.com/tiktok/") << false;
        QTest::newRow("other path") << QStringLiteral("https://zibbit.example.com/tiktokx") << false;
        QTest::newRow("look-alike host") << QStringLiteral("https://zibbit.example.com.evil.test/tiktok/") << false;
        QTest::newRow("user info") << QStringLiteral("https://zibbit.example.com@evil.test/tiktok/") << false;
        QTest::newRow("other port") << QStringLiteral("https://zibbit.example.com:8443/tiktok/") << false;
    }

    // Besides each row's URL, handleOpenUrl with nullopt must be refused.
    void tikTokRecognisesItsRedirectAddressOnly()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        FakeUrlOpener opener;
        LinuxTikTokKit kit(QStringLiteral("zibbit.example.com"), opener);
        QCOMPARE(kit.handleOpenUrl(QUrl(url)), accepted);
        QVERIFY(!kit.handleOpenUrl(std::nullopt));
    }

    // The callback scheme is fb followed by the id given to the kit, so id 1234 accepts fb1234
    // with any fragment and refuses fb999. Finishing the launch with empty options returns true.
    void facebookRecognisesItsCallbackScheme()
    {
        FakeUrlOpener opener;
        LinuxFacebookKit kit(QStringLiteral("1234"), opener);
        QVERIFY(kit.applicationOpenUrl(nullptr, QUrl(QStringLiteral("fb1234://authorize#x")), std::nullopt, {}));
        QVERIFY(!kit.applicationOpenUrl(nullptr, QUrl(QStringLiteral("fb999://authorize")), std::nullopt, {}));
        QVERIFY(kit.applicationDidFinishLaunching(nullptr, {}));
    }

    void webPDecodesFramesWithTheirDurations_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::newRow("lossless") << true;
        QTest::newRow("lossy") << false;
    }

    // Three 40 x 30 frames of 50, 70 and 90 ms, encoded lossless in one row and lossy in the
    // other. Each must come back at the canvas size in premultiplied ARGB32. The second frame must
    // keep alpha exactly 128 at pixel (5, 5), even in the lossy encoding.
    void webPDecodesFramesWithTheirDurations()
    {
        QFETCH(bool, lossless);
        const QByteArray data = animatedWebP(40, 30, {50, 70, 90}, lossless);
        WebPCoder coder;
        QVERIFY(coder.canDecode(data));
        const auto frames = coder.decode(data);
        // error() is read only when the decode failed.
        QVERIFY2(frames, qPrintable(frames ? QString() : frames.error().message));
        QCOMPARE(frames->size(), 3);
        QCOMPARE(frames->at(0).image.size(), QSize(40, 30));
        QCOMPARE(frames->at(0).image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(frames->at(1).duration, std::chrono::milliseconds(70));
        QCOMPARE(frames->at(2).duration, std::chrono::milliseconds(90));
        QCOMPARE(qAlpha(frames->at(1).image.pixel(5, 5)), 128);
    }

    // Four broken inputs derived from a valid 16 x 16 file of two frames: its first half, its
    // first 12 bytes, a copy with every seventh byte from offset 40 onward flipped by a fixed
    // mask, and bytes of another format.
    void webPRefusesBrokenInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = animatedWebP(16, 16, {40, 40}, true);
        QTest::newRow("truncated") << good.first(good.size() / 2);
        QTest::newRow("header only") << good.first(12);
        QByteArray corrupt = good;
        // Starting at 40 leaves the first 40 bytes intact, so the damage lies beyond the start of
        // the file and must be caught further in.
        for (qsizetype i = 40; i < corrupt.size(); i += 7)
            corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
        QTest::newRow("corrupt chunks") << corrupt;
        QTest::newRow("not webp") << QByteArrayLiteral("GIF89a........");
    }

    void webPRefusesBrokenInput()
    {
        QFETCH(QByteArray, data);
        WebPCoder coder;
        const auto frames = coder.decode(data);
        // A damaged file may still yield its intact first frames, but never a crash or a full set.
        QVERIFY(!frames || frames->size() < 2);
    }

    // A canvas 4097 wide is refused with a message containing "too large". The same width also
    // makes WebPAnimation::inspect report tooLarge in the image cache tests.
    void webPRefusesAnOversizedCanvas()
    {
        WebPCoder coder;
        const auto frames = coder.decode(animatedWebP(4097, 8, {40, 40}, true));
        QVERIFY(!frames);
        QVERIFY(frames.error().message.contains(QStringLiteral("too large")));
    }

    // The first instance claims the name, and the second cannot. The second then forwards a URL,
    // which the first emits once through urlReceived, unchanged and with its query.
    void singleInstanceOverLocalSocket()
    {
        const QString name = QStringLiteral("test.zibbit.socket%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name, SingleInstance::Transport::localSocket);
        QVERIFY(first.claim());
        SingleInstance second(name, SingleInstance::Transport::localSocket);
        QVERIFY(!second.claim());
        QSignalSpy received(&first, &SingleInstance::urlReceived);
        QVERIFY(second.forward(QUrl(QStringLiteral("fb1://x?y=1"))));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.front().front().toUrl(), QUrl(QStringLiteral("fb1://x?y=1")));
    }

    // Only an absolute runtime path, reached without a link and with mode 0700, is used as it is.
    // A folder others may write to or read, a link, a relative path and an unset variable all send
    // the socket to a zibbit folder under the cache home. The squatted row leaves the variable
    // unset and puts a folder owned by another uid at the name zibbit-<uid> in the shared
    // temporary folder.
    void singleInstanceSocketIsPrivate_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("usedAsIs");
        QTest::newRow("private runtime folder") << u"private"_qs << 0700 << true;
        QTest::newRow("runtime folder others may write to") << u"private"_qs << 0777 << false;
        QTest::newRow("runtime folder others may read, left as it is") << u"private"_qs << 0755 << false;
        QTest::newRow("runtime folder through a link") << u"link"_qs << 0700 << false;
        QTest::newRow("relative runtime folder") << u"relative"_qs << 0700 << false;
        QTest::newRow("no runtime folder") << QString() << 0700 << false;
        QTest::newRow("no runtime folder, a stranger's folder at a shared name") << u"squatted"_qs << 0700 << false;
    }

    // Without a private runtime folder, the socket goes to a folder of the user's own: never to the
    // shared temporary folder, where anyone could take its name first.
    void singleInstanceSocketIsPrivate()
    {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QFETCH(bool, usedAsIs);
        QTemporaryDir runtimeFolder;
        QTemporaryDir shared;
        QTemporaryDir cache;
        // Every row gives the runtime folder its mode, even rows whose variable points elsewhere,
        // and the last check requires that this mode is left untouched.
        QCOMPARE(::chmod(qPrintable(runtimeFolder.path()), mode), 0);
        // The per-user name that could be used in the shared temporary folder. The squatted row
        // creates it there and gives it to uid 65534, which only root can do.
        const QString ours = QStringLiteral("zibbit-%1").arg(::getuid());
        if (runtime == u"squatted") {
            if (::geteuid() != 0)
                QSKIP("only root can make a folder of another user here");
            QVERIFY(QDir(shared.path()).mkdir(ours));
            QCOMPARE(::chown(qPrintable(shared.filePath(ours)), 65534, 65534), 0);
        }
        // The link is made for every row, but the variable points at it only in the link row.
        const QString link = shared.filePath(u"runtime-link"_qs);
        QVERIFY(QFile::link(runtimeFolder.path(), link));
        QByteArray value;
        if (runtime == u"relative")
            value = QByteArrayLiteral("run/user");
        else if (runtime == u"link")
            value = link.toUtf8();
        else if (runtime == u"private")
            value = runtimeFolder.path().toUtf8();
        // All three variables are restored when the test ends, in reverse order of setting.
        ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", value);
        ScopedEnvironment temporaryVariable("TMPDIR", shared.path().toUtf8());
        ScopedEnvironment cacheVariable("XDG_CACHE_HOME", cache.path().toUtf8());
        const QString name = instanceName("private");
        SingleInstance first(name, SingleInstance::Transport::localSocket);
        QVERIFY(first.claim());
        // A fresh instance failing to claim shows that the socket is found where the first one put
        // it.
        QVERIFY(!SingleInstance(name, SingleInstance::Transport::localSocket).claim());
        // Exactly one socket must exist across the runtime folder and the cache fallback. There
        // must be none in the shared temporary folder or in the folder at the shared name.
        QCOMPARE(socketsIn(runtimeFolder.path()).size(), usedAsIs ? 1 : 0);
        QCOMPARE(socketsIn(cache.filePath(u"zibbit"_qs)).size(), usedAsIs ? 0 : 1);
        // The fallback folder must be private, with mode 0700.
        if (!usedAsIs)
            QCOMPARE(fileMode(cache.filePath(u"zibbit"_qs)), 0700);
        QCOMPARE(socketsIn(shared.path()), QStringList());
        QCOMPARE(socketsIn(shared.filePath(ours)), QStringList());
        QCOMPARE(fileMode(runtimeFolder.path()), mode);
    }

    // A start that never answers is not left running, and the command says what became of it.
    void aStartThatNeverAnswersIsStopped()
    {
        // The launched program is a script that writes its pid and then sleeps for ten minutes,
        // never claiming the instance name. share must give up after the launcher's 2 s and stop
        // it. exec makes sleep keep the pid the script wrote, so that pid is the process that must
        // be gone.
        QTemporaryDir folder;
        ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", folder.path().toUtf8());
        const QString pidFile = folder.filePath(u"pid"_qs);
        QFile program(folder.filePath(u"silent-app"_qs));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 600\n");
        program.close();
        // Only the owner may read, write or run the script.
        QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SingleInstance instance(instanceName("silent"), SingleInstance::Transport::localSocket);
        RunningAppLauncher launcher(instance, program.fileName(), std::chrono::seconds(2));

        const auto shared = launcher.share(u"love-kiss"_qs, u"ios"_qs);
        QVERIFY(!shared);
        QCOMPARE(shared.error().code, ShareRefusal::Code::notStarted);
        QVERIFY2(shared.error().message.contains(u"so it was stopped"_qs), qPrintable(shared.error().message));
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const pid_t started = pid.readAll().trimmed().toInt();
        // Signal 0 only tests whether the pid exists. If it still does, the test kills and reaps
        // the process itself before failing, so no sleeper outlives the test.
        const bool gone = ::kill(started, 0) != 0;
        if (!gone) {
            ::kill(started, SIGKILL);
            ::waitpid(started, nullptr, 0);
        }
        QVERIFY(gone);
    }

    // Runs as root only. A Squatter owned by uid 65534 listens at the exact path a fresh instance
    // computes, and forwarding a URL with a code in its query must fail rather than reach it.
    // After the app claims the name, forwards reach the app, and the squatter's pipe must still be
    // empty.
    void singleInstanceIgnoresAnotherUsersListener()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a listener of another user here");
        QTemporaryDir runtimeFolder;
        ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
        const QString name = instanceName("squatted");
        // socketPath can fail, hence the check. The same name and environment give the path the
        // later instances will use.
        const auto path = SingleInstance(name, SingleInstance::Transport::localSocket).socketPath();
        QVERIFY(path);
        Squatter squatter(*path, 65534);
        QVERIFY(squatter.listening());
        const QUrl secret(u"https://zibbit.example.com/tiktok/?code=secret"_qs);
        QVERIFY(!SingleInstance(name, SingleInstance::Transport::localSocket).forward(secret));
        // The app starts as if nobody listened, and takes over the name.
        SingleInstance app(name, SingleInstance::Transport::localSocket);
        QVERIFY(app.claim());
        QSignalSpy received(&app, &SingleInstance::urlReceived);
        QVERIFY(SingleInstance(name, SingleInstance::Transport::localSocket).forward(secret));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(squatter.received(), QByteArray());
    }

    void singleInstanceTakesUrlsUpTo64KB_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("64 KB arrives whole") << SingleInstance::maxUrlBytes << true;
        QTest::newRow("one byte more is refused by the sender") << SingleInstance::maxUrlBytes + 1 << false;
    }

    // The URL is padded with 'x', which needs no percent-encoding, so its encoded form is exactly
    // size bytes, as checked before use. At maxUrlBytes the URL arrives whole. One byte more is
    // refused by forward itself, with a message naming the 65536-byte limit, and 200 ms without a
    // signal shows nothing was sent.
    void singleInstanceTakesUrlsUpTo64KB()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, taken);
        const QByteArray prefix("https://zibbit.example.com/tiktok/?code=");
        const QUrl url = QUrl::fromEncoded(prefix + QByteArray(size - prefix.size(), 'x'));
        QCOMPARE(url.toEncoded().size(), size);
        const QString name = instanceName("long");
        SingleInstance first(name, SingleInstance::Transport::localSocket);
        QVERIFY(first.claim());
        QSignalSpy received(&first, &SingleInstance::urlReceived);
        const auto forwarded = SingleInstance(name, SingleInstance::Transport::localSocket).forward(url);
        QCOMPARE(bool(forwarded), taken);
        if (taken) {
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.front().front().toUrl(), url);
        } else {
            QVERIFY(forwarded.error().message.contains(u"longer than 65536 bytes"_qs));
            QTest::qWait(200);
            QCOMPARE(received.size(), 0);
        }
    }

    // A share reaches the running app's handler whole and its answer comes back; without an app,
    // the command learns that none runs.
    void singleInstanceHandsOverSharesOverLocalSocket()
    {
        using enum SingleInstance::HandOverError::Code;
        // One command object serves all four hand-overs, made before and after the app exists.
        const QString name = instanceName("share");
        const SingleInstance command(name, SingleInstance::Transport::localSocket);
        const auto before = handOver(command, u"love-kiss"_qs);
        QVERIFY(!before);
        QCOMPARE(before.error().code, noInstance);

        SingleInstance app(name, SingleInstance::Transport::localSocket);
        QVERIFY(app.claim());
        // The app has claimed the name but has no share handler yet, so the share is refused and
        // not lost.
        const auto early = handOver(command, u"love-kiss"_qs);
        QVERIFY(!early);
        QCOMPARE(early.error().code, refused);
        app.setShareHandler(answerShare);
        // A space, a newline, a literal percent sequence and non-ASCII letters must all reach the
        // handler unchanged, so neither side may decode or split the tobble.
        const QString awkward = u"love kiss\n%0A ünï"_qs;
        const auto shown = handOver(command, awkward);
        QVERIFY(shown);
        QCOMPARE(*shown, u"shows "_qs + awkward + u" with email"_qs);
        // The handler's refusal comes back with code refused and its message word for word.
        const auto refusal = handOver(command, u"nobody"_qs);
        QVERIFY(!refusal);
        QCOMPARE(refusal.error().code, refused);
        QCOMPARE(refusal.error().message, u"there is no tobble named nobody"_qs);
    }

    // A Share call from dbus-send gets the handler's answer as the reply string. The handler's
    // refusal comes back as a named Refused error carrying its message, and dbus-send then exits
    // non-zero.
    void singleInstanceTakesSharesOverDBus()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (the test command runs the tests on a private one)");
        const QString name = QStringLiteral("test.zibbit.busshare%1").arg(QCoreApplication::applicationPid());
        SingleInstance app(name);
        QVERIFY(app.claim());
        app.setShareHandler(answerShare);
        // Runs one dbus-send with its output and errors merged and waits up to 30000 ms. It
        // returns the exit code, or -1 if the process never ended, along with everything printed.
        const auto call = [&](const QString& tobble) {
            QProcess sender;
            sender.setProcessChannelMode(QProcess::MergedChannels);
            sender.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--session"), QStringLiteral("--print-reply"), u"--dest=" % name, QStringLiteral("/"),
                    QStringLiteral("com.diruzavedo.Zibbit.Instance.Share"), u"string:" % tobble,
                    QStringLiteral("string:email")});
            const bool ended = QTest::qWaitFor([&] { return sender.state() == QProcess::NotRunning; }, 30000);
            return std::pair(ended ? sender.exitCode() : -1, sender.readAll());
        };
        const auto [status, output] = call(u"love-kiss"_qs);
        QCOMPARE(status, 0);
        QVERIFY2(output.contains("string \"shows love-kiss with email\""), output.constData());
        const auto [refusedStatus, refusal] = call(u"nobody"_qs);
        QVERIFY(refusedStatus != 0);
        QVERIFY2(refusal.contains("com.diruzavedo.Zibbit.Instance.Error.Refused: there is no tobble named nobody"),
            refusal.constData());
    }

    // The service caps what it is handed, whatever the caller checked, and its refusal does not
    // send the input back.
    void singleInstanceRefusesOverLongRequestsOverDBus_data()
    {
        // One mebibyte of text, placed in turn in the URL of Open and in the tobble and the
        // service of Share.
        const QString longText(qsizetype(1024) * 1024, u'x');
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("a URL") << u"Open"_qs
                               << QVariantList {QString(u"https://zibbit.example.com/tiktok/?code="_qs + longText)};
        QTest::newRow("a tobble name") << u"Share"_qs << QVariantList {longText, u"email"_qs};
        QTest::newRow("a service name") << u"Share"_qs << QVariantList {u"love-kiss"_qs, longText};
    }

    // The reply must be the Refused error with a message under 100 characters. Neither the share
    // handler nor urlReceived may run, so the size check happens before any handling.
    void singleInstanceRefusesOverLongRequestsOverDBus()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (the test command runs the tests on a private one)");
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        const QString name = QStringLiteral("test.zibbit.buslong%1").arg(QCoreApplication::applicationPid());
        SingleInstance app(name);
        QVERIFY(app.claim());
        bool handled = false;
        app.setShareHandler([&](const QString& tobble, const QString& service) {
            handled = true;
            return answerShare(tobble, service);
        });
        QSignalSpy received(&app, &SingleInstance::urlReceived);
        // Another connection, as another process would call; asynchronous, so the app can answer.
        QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"caller"_qs);
        QDBusMessage call = QDBusMessage::createMethodCall(name, u"/"_qs, u"com.diruzavedo.Zibbit.Instance"_qs, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = caller.asyncCall(call);
        QTRY_VERIFY(pending.isFinished());
        QVERIFY(pending.isError());
        QCOMPARE(pending.error().name(), u"com.diruzavedo.Zibbit.Instance.Error.Refused"_qs);
        QVERIFY2(pending.error().message().size() < 100, qPrintable(pending.error().message().left(200)));
        QVERIFY(!handled);
        QCOMPARE(received.size(), 0);
        // Ends the named connection before the next row opens one under the same name.
        QDBusConnection::disconnectFromBus(u"caller"_qs);
    }

    // dbus-send calls Open on the bus name this process has claimed. The URL reaches urlReceived
    // with its path intact, and the sender exits 0 after its reply.
    void singleInstanceOverDBus()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (the test command runs the tests on a private one)");
        const QString name = QStringLiteral("test.zibbit.bus%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name);
        QVERIFY(first.claim());
        QSignalSpy received(&first, &SingleInstance::urlReceived);
        // Another process hands over the URL, as a second zibbit would.
        QProcess sender;
        sender.start(QStringLiteral("dbus-send"),
            {QStringLiteral("--session"), QStringLiteral("--print-reply"), u"--dest=" % name, QStringLiteral("/"),
                QStringLiteral("com.diruzavedo.Zibbit.Instance.Open"),
                QStringLiteral("string:https://zibbit.example.com/tiktok/?a=1")});
        QTRY_COMPARE(received.size(), 1);
        QTRY_COMPARE(sender.state(), QProcess::NotRunning);
        QCOMPARE(sender.exitCode(), 0);
        QCOMPARE(received.front().front().toUrl().path(), QStringLiteral("/tiktok/"));
    }

    // Anyone who reaches the bus can hold the name first. Here the holder is this process, and the
    // command takes itself for another user, so the holder is foreign to it: nothing is handed over.
    void singleInstanceHandsNothingToAnotherUsersName()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (the test command runs the tests on a private one)");
        const QString name = QStringLiteral("test.zibbit.foreign%1").arg(QCoreApplication::applicationPid());
        SingleInstance holder(name);
        QVERIFY(holder.claim());
        holder.setShareHandler(answerShare);
        QSignalSpy received(&holder, &SingleInstance::urlReceived);
        // The third argument is the uid the command takes as its own; one more than this process's
        // euid makes the holder foreign.
        const SingleInstance command(name, SingleInstance::Transport::automatic, ::geteuid() + 1);

        // forward, checkRunningInstance and a share hand-over must all refuse. forward gives
        // foreignOwner with a message naming the other uid, and the hand-over gives its own
        // foreignOwner code. The holder's urlReceived must never fire.
        const auto forwarded = command.forward(QUrl(u"https://zibbit.example.com/tiktok/?code=secret"_qs));
        QVERIFY(!forwarded);
        QCOMPARE(forwarded.error().code, SingleInstance::ForwardError::Code::foreignOwner);
        QVERIFY2(forwarded.error().message.contains(u"is held by another user (uid "_qs),
            qPrintable(forwarded.error().message));
        QVERIFY(!command.checkRunningInstance());
        const auto shared = handOver(command, u"love-kiss"_qs);
        QVERIFY(!shared);
        QCOMPARE(shared.error().code, SingleInstance::HandOverError::Code::foreignOwner);
        QCOMPARE(received.size(), 0);
    }
};

// QTEST_MAIN supplies the application object whose event loop the socket, bus and process tests
// need.
QTEST_MAIN(TestKits)
#include "tst_kits.moc"
