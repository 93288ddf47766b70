#include "app/PrefetchCommand.h"
#include "core/Asset.h"
#include "core/AssetConfig.h"
#include "support/LocalAssetServer.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The store knows this key pair alone. No output of the tool may hold any of these.
const QByteArray keyId = "AKIDPUBLISHTEST7Q2W";
const QByteArray secret = "publish-secret-5c1e9a77f3";
const QByteArray sessionToken = "publish-session-token-0b8d4e";

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

using Environment = QList<std::pair<QString, QByteArray>>;

const Environment goodCredentials {
    {u"AWS_ACCESS_KEY_ID"_s, keyId}, {u"AWS_SECRET_ACCESS_KEY"_s, secret}, {u"AWS_SESSION_TOKEN"_s, sessionToken}};

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tests' S3-compatible store (tests/support/s3server): s3rver checking signatures and
// checksums as S3 does, on a port of its own, its objects in a folder that outlives a restart.
class TestStore
{
public:
    ~TestStore() { stop(); }

    bool start(const QString& directory, const QStringList& faults = {})
    {
        stop();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NODE_PATH"_s, QStringLiteral(S3SERVER_MODULES "/node_modules"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // s3rver makes its continuation tokens with DES, which OpenSSL 3 keeps among its legacy ciphers.
        m_process.start(u"node"_s,
            QStringList {u"--openssl-legacy-provider"_s, QStringLiteral(S3SERVER_SCRIPT), u"--directory"_s, directory,
                u"--bucket"_s, u"tobbles"_s, u"--access-key"_s, QString::fromLatin1(keyId), u"--secret-key"_s,
                QString::fromLatin1(secret)}
                + faults);
        m_log.clear();
        if (!QTest::qWaitFor(
                [&] { return takeOutput().contains("listening ") || m_process.state() == QProcess::NotRunning; },
                60000))
            return false;
        const qsizetype at = m_log.indexOf("listening ");
        if (at < 0)
            return false;
        m_port = m_log.mid(at + 10, m_log.indexOf('\n', at) - at - 10);
        return true;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(10000);
        }
    }

    bool waitForExit() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(10000); }

    QString endpoint() const { return u"http://127.0.0.1:"_s + QString::fromLatin1(m_port); }
    QString origin(const QString& prefix) const { return endpoint() + u"/tobbles/"_s + prefix; }

    // Requests the store answered so far with that method (and status, when given).
    qsizetype requests(const QByteArray& method, const QByteArray& status = {})
    {
        takeOutput();
        qsizetype count = 0;
        for (const QByteArray& line : m_log.split('\n'))
            count += line.startsWith(QByteArray(method + ' '))
                    && (status.isEmpty() || line.endsWith(QByteArray(' ' + status)))
                ? 1
                : 0;
        return count;
    }

private:
    const QByteArray& takeOutput()
    {
        // The store writes each line before its answer leaves, so what a finished run caused is in the pipe.
        while (m_process.waitForReadyRead(100)) { }
        m_log += m_process.readAllStandardOutput();
        return m_log;
    }

    QProcess m_process;
    QByteArray m_log;
    QByteArray m_port;
};

} // namespace

// tools/publish against a local S3-compatible store: only what changed goes up, a run stopped
// halfway is completed by the next, failures say why, and nothing prints a credential. The app
// then fetches the published tree through an HTTPS front, as it would through a CDN.
class TestPublish : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    TestStore m_store;
    QList<QByteArray> m_outputs; // of every run of the tool, checked for credentials
    QStringList m_files; // the tree's, relative to it

    QString tree() const { return m_work.filePath(u"tree"_s); }
    QString storeFolder(const QString& name) const { return m_work.filePath(u"store-"_s + name); }

    Run publish(const QStringList& arguments, const Environment& credentials = goodCredentials)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith(u"AWS_"))
                environment.remove(name);
        }
        for (const auto& [name, value] : credentials)
            environment.insert(name, QString::fromLatin1(value));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PUBLISH), arguments);
        if (!process.waitForFinished(60000))
            return {};
        const Run run {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
        m_outputs.append(run.out + run.err);
        return run;
    }

    Run publishTo(const QString& prefix, const QStringList& options = {})
    {
        return publish(
            QStringList {tree(), u"s3://tobbles/"_s + prefix, u"--endpoint"_s, m_store.endpoint()} + options);
    }

    // The files `zibbit prefetch --set 1` fetches for the test catalog's set 1, and one file of
    // each other kind the tree holds.
    void writeTree()
    {
        QList<Asset> assets;
        for (const QString& name : {u"love-heart-eyes"_s, u"love-kiss"_s}) {
            for (const AssetConfig& config : PrefetchCommand::sharedConfigs())
                assets.append(Asset(name, config));
            assets.append(Asset(name, placeholderImageConfig));
        }
        assets.append(Asset(u"love-kiss"_s, gridAnimationConfig));
        for (const Asset& asset : assets) {
            const QString file = QUrl(asset.remoteURL()).path().mid(1); // "assets/…"
            QVERIFY(write(QDir(tree()).filePath(file),
                MediaFixtures::wholeFile(
                    asset.config.filetype, asset.name.toUtf8() + asset.config.folderName().toUtf8())));
            m_files.append(file);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        writeTree();
        QVERIFY(!QTest::currentTestFailed());
        // Three keys a page, so every listing of the tree takes several pages.
        QVERIFY2(m_store.start(storeFolder(u"main"_s), {u"--page-size"_s, u"3"_s}), "the test store did not start");
    }

    void cleanup()
    {
        for (const QByteArray& output : std::as_const(m_outputs)) {
            for (const QByteArray& credential : {keyId, secret, sessionToken})
                QVERIFY2(!output.contains(credential), output.constData());
        }
        m_outputs.clear();
    }

    void onlyWhatChangedIsUploaded()
    {
        const qsizetype files = m_files.size();
        const Run first = publishTo(u"site/v1"_s, {u"--jobs"_s, u"3"_s});
        QVERIFY2(first.status == 0, first.err.constData());
        QCOMPARE(first.out, QByteArray::number(files) + " uploaded, 0 unchanged, 0 not uploaded\n");
        QCOMPARE(m_store.requests("PUT", "200"), files);

        const qsizetype listings = m_store.requests("GET");
        const Run again = publishTo(u"site/v1/"_s);
        QVERIFY2(again.status == 0, again.err.constData());
        QCOMPARE(again.out, "0 uploaded, " + QByteArray::number(files) + " unchanged, 0 not uploaded\n");
        QCOMPARE(m_store.requests("PUT"), files);
        QCOMPARE(m_store.requests("GET") - listings, (files + 2) / 3); // every page of the listing

        const QString changed = QDir(tree()).filePath(m_files.first());
        const QByteArray before = read(changed);
        QVERIFY(write(changed, MediaFixtures::wholeFile(AssetConfig::Filetype::GIF, "drawn again")));
        const Run dry = publishTo(u"site/v1"_s, {u"--dry-run"_s});
        QVERIFY2(dry.status == 0, dry.err.constData());
        QCOMPARE(dry.out,
            "would upload site/v1/" + m_files.first().toUtf8() + " (changed, "
                + QByteArray::number(read(changed).size()) + " bytes)\n1 to upload, " + QByteArray::number(files - 1)
                + " unchanged\n");
        QCOMPARE(m_store.requests("PUT"), files);

        const Run one = publishTo(u"site/v1"_s, {u"--verbose"_s});
        QVERIFY2(one.status == 0, one.err.constData());
        QCOMPARE(one.out, "1 uploaded, " + QByteArray::number(files - 1) + " unchanged, 0 not uploaded\n");
        QCOMPARE(m_store.requests("PUT"), files + 1);
        const QByteArray put = "PUT " + m_store.endpoint().toUtf8() + "/tobbles/site/v1/" + m_files.first().toUtf8();
        QVERIFY2(one.err.contains(QByteArray(put + " 200\n")), one.err.constData());
        QVERIFY(read(changed) != before);
    }

    // What the app fetches from the bucket through an HTTPS front is the tree, byte for byte.
    void theAppFetchesThePublishedTree()
    {
        const LocalAssetServer front(m_store.origin(u"site/v1/"_s));
        QVERIFY(front.isStarted());
        const QTemporaryDir home;
        const LocalAssetServer::Run prefetch = front.prefetch(home.path(), {u"--set"_s, u"1"_s});
        QVERIFY2(prefetch.status == 0, QByteArray(prefetch.out + prefetch.err).constData());
        QVERIFY2(prefetch.out.endsWith("8 downloaded, 0 already local, 0 failed\n"), prefetch.out.constData());
        qsizetype compared = 0;
        for (const QString& name : {u"love-heart-eyes"_s, u"love-kiss"_s}) {
            for (const AssetConfig& config : PrefetchCommand::sharedConfigs()) {
                const Asset asset(name, config);
                const QString downloaded
                    = home.filePath(u"zibbit/assets-app/"_s + config.folderName() + u'/' + asset.filename());
                QCOMPARE(read(downloaded), read(tree() + QUrl(asset.remoteURL()).path()));
                ++compared;
            }
        }
        QCOMPARE(compared, 8);

        // What a browser or a CDN sees of a stored object of each type.
        QNetworkAccessManager network;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(front.caFile());
        const QMap<QString, QString> types {{u"gif"_s, u"image/gif"_s}, {u"png"_s, u"image/png"_s},
            {u"mp4"_s, u"video/mp4"_s}, {u"webp"_s, u"image/webp"_s}};
        for (const auto& [extension, type] : types.asKeyValueRange()) {
            const auto file
                = std::ranges::find_if(m_files, [&](const QString& path) { return path.endsWith(extension); });
            if (file == m_files.cend())
                QFAIL(qPrintable(u"the tree holds no ."_s + extension));
            QNetworkRequest head(QUrl(u"https://localhost:"_s + front.port() + u'/' + *file));
            head.setSslConfiguration(tls);
            const std::unique_ptr<QNetworkReply> reply(network.head(head));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            QVERIFY(finished.wait(30000));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), type);
            QCOMPARE(reply->rawHeader("Cache-Control"), QByteArray("public, max-age=3600, must-revalidate"));
        }
    }

    // Spaces, plus signs, tildes and letters beyond ASCII in keys are signed as the store reads them.
    void oddKeysAreSignedAsTheStoreReadsThem()
    {
        const QString prefix = u"odd prefix+~/é"_s;
        const Run first = publishTo(prefix);
        QVERIFY2(first.status == 0, first.err.constData());
        const Run again = publishTo(prefix);
        QVERIFY2(again.status == 0, again.err.constData());
        QVERIFY2(again.out.startsWith("0 uploaded, "), again.out.constData());
    }

    void aStoreStoppedHalfwayIsCompletedByTheNextRun()
    {
        TestStore store;
        const QString folder = storeFolder(u"halfway"_s);
        QVERIFY(store.start(folder, {u"--exit-after-puts"_s, u"3"_s}));
        const QStringList arguments {
            tree(), u"s3://tobbles/halfway"_s, u"--endpoint"_s, store.endpoint(), u"--jobs"_s, u"2"_s};
        const Run cut = publish(arguments);
        QCOMPARE(cut.status, 1);
        QVERIFY2(cut.err.contains("run again to upload them"), cut.err.constData());
        QVERIFY(store.waitForExit());

        QVERIFY(store.start(folder));
        const QStringList resumed {tree(), u"s3://tobbles/halfway"_s, u"--endpoint"_s, store.endpoint()};
        const Run dry = publish(resumed + QStringList {u"--dry-run"_s});
        QVERIFY2(dry.status == 0, dry.err.constData());
        const qsizetype left = dry.out.count("would upload ");
        QVERIFY2(left > 0 && left <= m_files.size() - 3, dry.out.constData());
        const Run rest = publish(resumed);
        QVERIFY2(rest.status == 0, rest.err.constData());
        QCOMPARE(rest.out,
            QByteArray::number(left) + " uploaded, " + QByteArray::number(m_files.size() - left)
                + " unchanged, 0 not uploaded\n");
        const Run done = publish(resumed);
        QVERIFY(done.out.startsWith("0 uploaded, "));
    }

    void aBodyChangedOnTheWayIsRefused()
    {
        TestStore store;
        const QString folder = storeFolder(u"corrupt"_s);
        QVERIFY(store.start(folder, {u"--corrupt-puts"_s}));
        const QStringList arguments {tree(), u"s3://tobbles/site"_s, u"--endpoint"_s, store.endpoint()};
        const Run corrupted = publish(arguments);
        QCOMPARE(corrupted.status, 1);
        QVERIFY2(
            corrupted.err.contains(
                "not uploaded: BadDigest (HTTP 400): The Content-MD5 you specified did not match what we received."),
            corrupted.err.constData());
        QCOMPARE(store.requests("PUT", "200"), 0);
    }

    void wrongCredentialsAreRefusedWithTheStoresReason_data()
    {
        QTest::addColumn<Environment>("credentials");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("wrong secret") << Environment {{u"AWS_ACCESS_KEY_ID"_s, keyId},
            {u"AWS_SECRET_ACCESS_KEY"_s, "not-" + secret}, {u"AWS_SESSION_TOKEN"_s, sessionToken}}
                                      << QByteArray("SignatureDoesNotMatch (HTTP 403): The request signature we "
                                                    "calculated does not match the signature you provided.");
        QTest::newRow("unknown key id") << Environment {{u"AWS_ACCESS_KEY_ID"_s, keyId + "X"},
            {u"AWS_SECRET_ACCESS_KEY"_s, secret}}
                                        << QByteArray("InvalidAccessKeyId (HTTP 403): The AWS Access Key Id you "
                                                      "provided does not exist in our records.");
        QTest::newRow("other region") << Environment {{u"AWS_ACCESS_KEY_ID"_s, keyId},
            {u"AWS_SECRET_ACCESS_KEY"_s, secret}, {u"AWS_DEFAULT_REGION"_s, "eu-west-3"}}
                                      << QByteArray("AuthorizationHeaderMalformed (HTTP 400)");
    }

    void wrongCredentialsAreRefusedWithTheStoresReason()
    {
        QFETCH(Environment, credentials);
        QFETCH(QByteArray, reason);
        const qsizetype puts = m_store.requests("PUT");
        const Run run = publish(
            {tree(), u"s3://tobbles/site/v1"_s, u"--endpoint"_s, m_store.endpoint(), u"--verbose"_s}, credentials);
        QCOMPARE(run.status, 1);
        const QByteArray listing = "publish: cannot list s3://tobbles/site/v1/ at " + m_store.endpoint().toUtf8();
        QVERIFY2(run.err.contains(QByteArray(listing + ": " + reason)), run.err.constData());
        QCOMPARE(m_store.requests("PUT"), puts);
        for (const auto& [name, value] : credentials) {
            if (name != u"AWS_DEFAULT_REGION")
                QVERIFY2(!run.err.contains(value) && !run.out.contains(value), qPrintable(name));
        }
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        const QString tree = u"{tree}"_s;
        const QString store = u"{store}"_s;
        const QString endpoint = u"--endpoint"_s;
        const QString bucket = u"s3://tobbles/site"_s;
        QTest::newRow("nothing") << QStringList() << true << 2 << QByteArray("give the tree and the destination");
        QTest::newRow("no endpoint") << QStringList {tree, bucket} << true << 2
                                     << QByteArray("--endpoint URL is missing");
        QTest::newRow("not an s3 address") << QStringList {tree, u"https://tobbles/site"_s, endpoint, store} << true
                                           << 2 << QByteArray("the destination must be s3://BUCKET/PREFIX");
        QTest::newRow("upper-case bucket") << QStringList {tree, u"s3://Tobbles/site"_s, endpoint, store} << true << 2
                                           << QByteArray("not a bucket name");
        QTest::newRow(".. in the prefix") << QStringList {tree, u"s3://tobbles/site/../x"_s, endpoint, store} << true
                                          << 2 << QByteArray("the key prefix has an empty, . or .. part");
        QTest::newRow("plain http elsewhere") << QStringList {tree, bucket, endpoint, u"http://s3.example.com"_s}
                                              << true << 2 << QByteArray("--endpoint must be https");
        QTest::newRow("password in the endpoint")
            << QStringList {tree, bucket, endpoint, u"https://user:hunter2@s3.example.com"_s} << true << 2
            << QByteArray("--endpoint takes no user or password");
        QTest::newRow("a path in the endpoint") << QStringList {tree, bucket, endpoint, u"https://s3.example.com/x"_s}
                                                << true << 2 << QByteArray("--endpoint is the server alone");
        QTest::newRow("no tree") << QStringList {u"{tree}/missing"_s, bucket, endpoint, store} << true << 2
                                 << QByteArray("not a folder: ");
        QTest::newRow("no jobs") << QStringList {tree, bucket, endpoint, store, u"--jobs"_s, u"0"_s} << true << 2
                                 << QByteArray("--jobs takes a number from 1 to 16");
        QTest::newRow("no credentials") << QStringList {tree, bucket, endpoint,
            store} << false << 1 << QByteArray("no credentials: set AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY");
        QTest::newRow("a folder that is no asset tree") << QStringList {u"{tree}/assets"_s, bucket, endpoint, store}
                                                        << true << 1 << QByteArray("holds no assets/ folder");
        QTest::newRow("unreachable store")
            << QStringList {tree, bucket, endpoint, u"http://127.0.0.1:1"_s} << true << 1
            << QByteArray("publish: cannot list s3://tobbles/site/ at http://127.0.0.1:1: ");
    }

    void failuresSayWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withCredentials);
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        for (QString& argument : arguments)
            argument.replace(u"{tree}"_s, tree()).replace(u"{store}"_s, m_store.endpoint());
        const Run run = publish(arguments, withCredentials ? goodCredentials : Environment());
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.startsWith("publish: ") && run.err.contains(reason), run.err.constData());
        QVERIFY(!run.err.contains("hunter2"));
        QVERIFY(run.out.isEmpty());
    }

    void aFileTheAppDoesNotFetchIsNotUploaded()
    {
        QTemporaryDir odd;
        QVERIFY(write(odd.filePath(u"assets/gif/facebook-matted/notes.txt"_s), "not a tobble"));
        const Run run = publish({odd.path(), u"s3://tobbles/odd"_s, u"--endpoint"_s, m_store.endpoint()});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("publish: assets/gif/facebook-matted/notes.txt: not a file type the app fetches"),
            run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestPublish)
#include "tst_publish.moc"
