#include "core/Logger.h"
#include "support/RecordingLogSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

std::unique_ptr<Logger> recordingLogger(const std::shared_ptr<RecordingLogSink>& sink, LogLevel threshold)
{
    LoggerSettings settings;
    settings.systemLog = false;
    settings.background = false;
    settings.threshold = threshold;
    settings.extraSinks = {sink};
    return std::make_unique<Logger>(settings);
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList archives(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("app_*.log")}, QDir::Files, QDir::Name);
}

void logLine(LogFileSink& sink, const std::string& text)
{
    sink.log(spdlog::details::log_msg(spdlog::source_loc {}, "test", spdlog::level::critical, text));
    sink.flush();
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    void levelsWrapMessages_data()
    {
        QTest::addColumn<LogLevel>("level");
        QTest::addColumn<QString>("expected");
        QTest::newRow("verbose") << LogLevel::verbose << QStringLiteral("🗯hello 🗯");
        QTest::newRow("debug") << LogLevel::debug << QStringLiteral("🔹hello 🔹");
        QTest::newRow("info") << LogLevel::info << QStringLiteral("ℹ️hello ℹ️");
        QTest::newRow("warning") << LogLevel::warning << QStringLiteral("⚠️hello ⚠️");
        QTest::newRow("error") << LogLevel::error << QStringLiteral("‼️hello ‼️");
        QTest::newRow("severe") << LogLevel::severe << QStringLiteral("💣hello 💣");
    }

    void levelsWrapMessages()
    {
        QFETCH(LogLevel, level);
        QFETCH(QString, expected);
        auto sink = std::make_shared<RecordingLogSink>();
        auto logger = recordingLogger(sink, LogLevel::verbose);
        const auto message = [] { return QStringLiteral("hello"); };
        switch (level) {
        case LogLevel::verbose:
            logger->verbose(message);
            break;
        case LogLevel::debug:
            logger->debug(message);
            break;
        case LogLevel::info:
            logger->info(message);
            break;
        case LogLevel::warning:
            logger->warning(message);
            break;
        case LogLevel::error:
            logger->error(message);
            break;
        case LogLevel::severe:
            logger->severe(message);
            break;
        }
        QCOMPARE(sink->entries().size(), 1);
        QCOMPARE(sink->entries().front().message, expected);
        QCOMPARE(static_cast<LogLevel>(sink->entries().front().level), level);
    }

    void messagesBelowTheThresholdAreNeverBuilt()
    {
        auto sink = std::make_shared<RecordingLogSink>();
        auto logger = recordingLogger(sink, LogLevel::severe);
        int built = 0;
        logger->error([&] {
            ++built;
            return std::string("dropped");
        });
        logger->severe([&] {
            ++built;
            return std::string("kept");
        });
        QCOMPARE(built, 1);
        QCOMPARE(sink->messages(), QStringList {QStringLiteral("kept")});
    }

    void callsRecordTheirSite()
    {
        auto sink = std::make_shared<RecordingLogSink>();
        auto logger = recordingLogger(sink, LogLevel::verbose);
        logger->info([] { return std::string("a"); });
        logger->warning([] { return std::string("b"); }, "favorites");
        QVERIFY2(sink->entries()[0].function.contains(QStringLiteral("callsRecordTheirSite")),
            qPrintable(sink->entries()[0].function));
        QCOMPARE(sink->entries()[1].function, QStringLiteral("favorites"));
    }

    void thresholdComesFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<LogLevel>("expected");
        QTest::newRow("unset") << QByteArray() << LogLevel::severe;
        QTest::newRow("debug") << QByteArrayLiteral("debug") << LogLevel::debug;
        QTest::newRow("any case") << QByteArrayLiteral("Verbose") << LogLevel::verbose;
        QTest::newRow("unknown keeps the shipped level") << QByteArrayLiteral("chatty") << LogLevel::severe;
    }

    void thresholdComesFromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(LogLevel, expected);
        if (value.isNull())
            qunsetenv("ZIBBIT_LOG_LEVEL");
        else
            qputenv("ZIBBIT_LOG_LEVEL", value);
        QCOMPARE(LoggerSettings::fromEnvironment().threshold, expected);
        qunsetenv("ZIBBIT_LOG_LEVEL");
    }

    void fileAppendsWithMarkerAndIsPrivate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.log"));
        {
            LogFileSink sink(path.toStdString(), {}, false);
            logLine(sink, "first run");
        }
        {
            LogFileSink sink(path.toStdString(), {}, false);
            logLine(sink, "second run");
        }
        const QStringList lines = readAll(path).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QStringLiteral("first run")));
        QCOMPARE(lines[1], QStringLiteral("-- ** ** ** --"));
        QVERIFY(lines[2].contains(QStringLiteral("second run")));
        struct stat info
        {
        };
        QCOMPARE(::stat(qPrintable(path), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600U);
    }

    void fileRotatesBySizeAndKeepsAFewArchives()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.log"));
        LogRotation rotation;
        rotation.maxBytes = 250;
        rotation.maxArchives = 2;
        LogFileSink sink(path.toStdString(), rotation, false);
        for (int i = 0; i < 20; ++i)
            logLine(sink, std::string(90, static_cast<char>('a' + i)));
        QCOMPARE(archives(dir.path()).size(), 2);
        QVERIFY(QFileInfo(path).size() <= 250);
        // One line fits a file: the newest is live, the two before it are the archives, in order.
        QVERIFY(readAll(path).contains(QString(90, u't')));
        QVERIFY(readAll(dir.filePath(archives(dir.path()).first())).contains(QString(90, u'r')));
        QVERIFY(readAll(dir.filePath(archives(dir.path()).last())).contains(QString(90, u's')));
    }

    void fileRotatesByAge()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.log"));
        auto now = std::chrono::system_clock::now();
        LogRotation rotation;
        rotation.now = [&now] { return now; };
        LogFileSink sink(path.toStdString(), rotation, false);
        logLine(sink, "old");
        now += std::chrono::seconds(3599);
        logLine(sink, "still fresh");
        QVERIFY(archives(dir.path()).isEmpty());
        now += std::chrono::seconds(1);
        logLine(sink, "new hour");
        QCOMPARE(archives(dir.path()).size(), 1);
        QVERIFY(!readAll(path).contains(QStringLiteral("old")));
    }

    void applicationDetailsReachFilesWhateverTheThreshold()
    {
        QTemporaryDir dir;
        LoggerSettings settings;
        settings.systemLog = false;
        settings.background = true;
        settings.ansiFile = true;
        settings.directory = dir.path().toStdString();
        settings.fileBaseName = "app";
        Logger logger(settings);
        logger.writeApplicationDetails("Zibbit details");
        logger.error([] { return std::string("below severe"); });
        logger.severe([] { return std::string("severe one"); });
        logger.flush();
        QTRY_VERIFY(readAll(dir.filePath(QStringLiteral("app.log"))).contains(QStringLiteral("severe one")));
        const QString plain = readAll(dir.filePath(QStringLiteral("app.log")));
        QVERIFY(plain.contains(QStringLiteral("Zibbit details")));
        QVERIFY(!plain.contains(QStringLiteral("below severe")));
        QVERIFY(!plain.contains(QStringLiteral("\033[")));
        QTRY_VERIFY(readAll(dir.filePath(QStringLiteral("app-ANSI.log"))).contains(QStringLiteral("\033[")));
    }

    // The sink throws, as spdlog's sinks do; what reaches the logger is an error value.
    void aRefusedLogFileIsAnErrorValue_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("said");
        QTest::newRow("a symbolic link") << true << u"it is a symbolic link"_qs;
        QTest::newRow("a folder") << false << u"cannot open log file"_qs;
    }

    void aRefusedLogFileIsAnErrorValue()
    {
        QFETCH(bool, link);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"zibbit.log"_qs);
        QVERIFY(link ? QFile::link(dir.filePath(u"elsewhere.log"_qs), path) : QDir().mkdir(path));
        const auto sink = Logger::openFileSink(std::filesystem::path(path.toStdString()), {}, false);
        QVERIFY(!sink);
        QCOMPARE(sink.error().code, LogFileError::Code::notOpened);
        QVERIFY2(sink.error().message.contains(said), qPrintable(sink.error().message));
    }

    void ansiLogOnlyForDevelopmentRuns_data()
    {
        QTest::addColumn<QByteArray>("development");
        QTest::addColumn<bool>("ansiLog");
        QTest::newRow("shipped: unset") << QByteArray() << false;
        QTest::newRow("scripts/run sets 1") << QByteArrayLiteral("1") << true;
        QTest::newRow("0 is off") << QByteArrayLiteral("0") << false;
        QTest::newRow("empty is off") << QByteArrayLiteral("") << false;
    }

    void ansiLogOnlyForDevelopmentRuns()
    {
        QFETCH(QByteArray, development);
        QFETCH(bool, ansiLog);
        if (development.isNull())
            qunsetenv("ZIBBIT_DEVELOPMENT");
        else
            qputenv("ZIBBIT_DEVELOPMENT", development);
        QTemporaryDir dir;
        LoggerSettings settings = LoggerSettings::fromEnvironment();
        qunsetenv("ZIBBIT_DEVELOPMENT");
        settings.systemLog = false;
        settings.background = false;
        settings.directory = dir.path().toStdString();
        Logger logger(settings);
        logger.severe([] { return std::string("logged"); });
        logger.flush();
        QVERIFY(readAll(QString::fromStdString(settings.plainLogFile().string())).contains(QStringLiteral("logged")));
        const QStringList ansiLogs = QDir(dir.path()).entryList({QStringLiteral("*-ANSI.log")});
        QCOMPARE(ansiLogs,
            ansiLog ? QStringList {QString::fromStdString(settings.fileBaseName) + u"-ANSI.log"} : QStringList());
    }

    void addressesLoseTheirUserInfo_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        QTest::newRow("user and password in the host setting")
            << QStringLiteral("remote:https://tobbles.user:s3cret@localhost:8443/assets/gif/a.gif")
            << QStringLiteral("remote:https://localhost:8443/assets/gif/a.gif");
        QTest::newRow("user only") << QStringLiteral("https://me@example.com") << QStringLiteral("https://example.com");
        QTest::newRow("at signs in the password")
            << QStringLiteral("ftp://u:p@ss@host/x") << QStringLiteral("ftp://host/x");
        QTest::newRow("two addresses") << QStringLiteral("from https://a:b@one.test/ to https://c:d@two.test?q=1")
                                       << QStringLiteral("from https://one.test/ to https://two.test?q=1");
        QTest::newRow("at sign in the path stays")
            << QStringLiteral("https://host.test/a@b") << QStringLiteral("https://host.test/a@b");
        QTest::newRow("mail address stays")
            << QStringLiteral("write to help@zibbit.example.com") << QStringLiteral("write to help@zibbit.example.com");
    }

    void addressesLoseTheirUserInfo()
    {
        QFETCH(QString, message);
        QFETCH(QString, logged);
        auto sink = std::make_shared<RecordingLogSink>();
        auto logger = recordingLogger(sink, LogLevel::verbose);
        logger->warning([&] { return message; });
        QCOMPARE(sink->messages(), QStringList {logged});
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
