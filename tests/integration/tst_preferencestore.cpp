#include "core/DataStore.h"
#include "core/SqlitePreferenceStore.h"
#include "support/RecordingLogSink.h"
#include "support/StoreLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

QString integrityCheck(const QString& path)
{
    sqlite3* db = nullptr;
    QString result = QStringLiteral("cannot open");
    // Read-write, so this connection can recover the journal of a writer that was killed.
    if (sqlite3_open_v2(qPrintable(path), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

PreferenceChange appending(const QString& item)
{
    return [item](const std::optional<PreferenceValue>& stored) -> std::optional<PreferenceValue> {
        QStringList list = stored ? std::get<QStringList>(*stored) : QStringList();
        list.append(item);
        return list;
    };
}

QProcess* startWriter(const QStringList& arguments, QObject* parent)
{
    auto* process = new QProcess(parent);
    process->start(QStringLiteral(STORE_WRITER), arguments);
    return process;
}

} // namespace

class TestPreferenceStore : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString& name = QStringLiteral("store.sqlite")) const { return m_dir.filePath(name); }

    // Writers "a" and "b" of one mode on one file, started apart but let loose at the same
    // millisecond; both must succeed.
    void runWriterPair(const QString& mode, const QString& file, int count, int delayMs)
    {
        const QString start = QString::number(QDateTime::currentMSecsSinceEpoch() + delayMs);
        std::unique_ptr<QProcess> a(
            startWriter({mode, file, QStringLiteral("a"), QString::number(count), start}, nullptr));
        std::unique_ptr<QProcess> b(
            startWriter({mode, file, QStringLiteral("b"), QString::number(count), start}, nullptr));
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
    }

private slots:
    void valuesKeepTheirType_data()
    {
        QTest::addColumn<PreferenceValue>("value");
        QTest::newRow("integer") << PreferenceValue(qint64 {-9007199254740993});
        QTest::newRow("boolean true") << PreferenceValue(true);
        QTest::newRow("boolean false") << PreferenceValue(false);
        QTest::newRow("string") << PreferenceValue(QStringLiteral("Zibbit ✓ 'quoted'; DROP TABLE x"));
        QTest::newRow("empty string") << PreferenceValue(QString());
        QTest::newRow("data with NUL") << PreferenceValue(QByteArray("a\0b\xff", 4));
        QTest::newRow("string list") << PreferenceValue(
            QStringList {QStringLiteral("a"), QString(), QStringLiteral("\"")});
    }

    void valuesKeepTheirType()
    {
        QFETCH(PreferenceValue, value);
        const QString file = path(QStringLiteral("types.sqlite"));
        QFile::remove(file);
        {
            SqlitePreferenceStore store(file);
            QVERIFY(!store.value(QStringLiteral("k")));
            QVERIFY(store.setValue(QStringLiteral("k"), value));
            QCOMPARE(store.value(QStringLiteral("k")), std::optional(value));
        }
        SqlitePreferenceStore reopened(file);
        QCOMPARE(reopened.value(QStringLiteral("k")), std::optional(value));
        QVERIFY(reopened.removeValue(QStringLiteral("k")));
        QVERIFY(!reopened.value(QStringLiteral("k")));
    }

    void filesArePrivate()
    {
        SqlitePreferenceStore store(path(QStringLiteral("private.sqlite")));
        QVERIFY(store.setValue(QStringLiteral("k"), true));
        for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
            struct stat info
            {
            };
            QCOMPARE(::stat(qPrintable(store.path() + suffix), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0600U);
        }
    }

    void aWriteIsSeenByAnotherConnectionAtOnce()
    {
        SqlitePreferenceStore first(path(QStringLiteral("shared.sqlite")));
        SqlitePreferenceStore second(path(QStringLiteral("shared.sqlite")));
        QVERIFY(first.setValue(QStringLiteral("activeTab"), qint64 {4}));
        QCOMPARE(second.value(QStringLiteral("activeTab")), std::optional(PreferenceValue(qint64 {4})));
    }

    // Each data store remembers the list it wrote last; one another connection wrote since is what
    // both read, and what the next change starts from.
    void favoritesAnotherConnectionWroteAreReadNotTheOnesWrittenHere()
    {
        SqlitePreferenceStore firstFile(path(QStringLiteral("favorites.sqlite")));
        SqlitePreferenceStore secondFile(path(QStringLiteral("favorites.sqlite")));
        DataStore first {firstFile, firstFile, nullptr, std::nullopt};
        DataStore second {secondFile, secondFile, nullptr, std::nullopt};
        const Tobble kiss {QStringLiteral("love-kiss"), QStringLiteral("Kiss"), 1, 0, false};
        const Tobble stars {QStringLiteral("whoa-stars"), QStringLiteral("Stars"), 4, 0, false};
        first.setFavorites({kiss});
        QCOMPARE(first.favorites(), QList<Tobble> {kiss});
        second.setFavorites({stars});
        QCOMPARE(first.favorites(), QList<Tobble> {stars});
        const auto changed = first.updateFavorites([&](QList<Tobble> list) {
            list.prepend(kiss);
            return list;
        });
        QVERIFY(changed);
        QCOMPARE(second.favorites(), (QList<Tobble> {kiss, stars}));
    }

    void aCorruptFileIsMovedAsideAndAFreshStoreUsed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray(8192, 'z');
        QByteArray header("SQLite format 3\0", 16);
        QTest::newRow("damaged database") << header + QByteArray(4096, '\xee');
    }

    void aCorruptFileIsMovedAsideAndAFreshStoreUsed()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("standard.sqlite"));
        {
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write(content);
        }
        ScopedLogRecorder log;
        SqlitePreferenceStore store(file);
        QVERIFY(store.isOpen());
        QVERIFY(store.setValue(QStringLiteral("k"), qint64 {1}));
        QCOMPARE(store.value(QStringLiteral("k")), std::optional(PreferenceValue(qint64 {1})));
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("standard.sqlite.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.front()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        QVERIFY(log.messages().join(u'\n').contains(QStringLiteral("is corrupt or not a database")));
    }

    void aFullDiskFailsTheWriteAndKeepsTheOldValue()
    {
        QTemporaryDir dir;
        SqlitePreferenceStore store(dir.filePath(QStringLiteral("full.sqlite")));
        QVERIFY(store.setValue(QStringLiteral("app-favorites"), QByteArrayLiteral("[]")));
        ScopedLogRecorder log;
        // A file-size limit makes every write past it fail as a full disk does.
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = rlim_t(64) * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool written = store.setValue(QStringLiteral("app-favorites"), QByteArray(qsizetype(512) * 1024, 'x'));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!written);
        QCOMPARE(store.value(QStringLiteral("app-favorites")), std::optional(PreferenceValue(QByteArrayLiteral("[]"))));
        QVERIFY(log.messages().join(u'\n').contains(QStringLiteral("cannot write \"app-favorites\"")));
        QVERIFY(store.setValue(QStringLiteral("after"), true)); // and it keeps working
    }

    // A store that cannot be opened says why rather than pass for an empty one: here a full disk
    // leaves no room for the -wal and -shm files, or its folder is a file.
    void aStoreThatCannotBeOpenedSaysWhy()
    {
        const QString file = path(QStringLiteral("full-at-open.sqlite"));
        {
            SqlitePreferenceStore store(file);
            QVERIFY(store.setValue(QStringLiteral("app-favorites"), QByteArrayLiteral("[1]")));
        } // the last connection removes the -wal and -shm files
        QVERIFY(!QFile::exists(file + u"-shm"));
        ScopedLogRecorder log;
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        const SqlitePreferenceStore full(file);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        const auto opened = full.opened();
        QVERIFY(!opened);
        QCOMPARE(opened.error().code, PreferenceError::Code::unavailable);
        QVERIFY2(opened.error().message.startsWith(file + u": "), qPrintable(opened.error().message));
        QCOMPARE(full.value(QStringLiteral("app-favorites")), std::nullopt);
        QVERIFY(SqlitePreferenceStore(file).opened()); // the disk has room again

        const QString notAFolder = path(QStringLiteral("not-a-folder"));
        QFile blocker(notAFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto underAFile = SqlitePreferenceStore(notAFolder + u"/standard.sqlite").opened();
        QVERIFY(!underAFile);
        QCOMPARE(underAFile.error().message, notAFolder + u"/standard.sqlite: " + notAFolder + u" is not a folder");
    }

    void twoProcessesWriteAtOnceWithoutLosingAWrite()
    {
        const QString file = path(QStringLiteral("concurrent.sqlite"));
        constexpr int count = 300;
        QProcess* a = startWriter({QStringLiteral("keys"), file, QStringLiteral("a"), QString::number(count)}, this);
        QProcess* b = startWriter({QStringLiteral("keys"), file, QStringLiteral("b"), QString::number(count)}, this);
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        QCOMPARE(a->readAllStandardError(), QByteArray());
        SqlitePreferenceStore store(file);
        for (int i = 0; i < count; ++i) {
            for (const QString& prefix : {QStringLiteral("a"), QStringLiteral("b")})
                QCOMPARE(store.value(prefix + QString::number(i)), std::optional(PreferenceValue(qint64 {i})));
        }
    }

    // A first launch beside a command-line run: both set up the same new file at the same moment.
    void twoProcessesOpeningANewStoreAtOnceBothKeepTheirWrites()
    {
        constexpr int rounds = 25;
        constexpr int count = 3;
        for (int round = 0; round < rounds; ++round) {
            const QString file = path(QStringLiteral("fresh-%1.sqlite").arg(round));
            runWriterPair(QStringLiteral("keys"), file, count, 150);
            if (QTest::currentTestFailed())
                return;
            SqlitePreferenceStore store(file);
            for (int i = 0; i < count; ++i) {
                for (const QString& prefix : {QStringLiteral("a"), QStringLiteral("b")})
                    QCOMPARE(store.value(prefix + QString::number(i)), std::optional(PreferenceValue(qint64 {i})));
            }
        }
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.corrupt-*")}), QStringList());
    }

    void anUpdateReadsAndWritesInOneStep()
    {
        SqlitePreferenceStore store(path(QStringLiteral("update.sqlite")));
        const auto first = store.update(QStringLiteral("list"), appending(QStringLiteral("a")));
        QCOMPARE(first.value_or(std::nullopt), std::optional(PreferenceValue(QStringList {QStringLiteral("a")})));
        // A change that gives nothing leaves the store as it is.
        const auto unchanged = store.update(QStringLiteral("list"),
            [](const std::optional<PreferenceValue>&) -> std::optional<PreferenceValue> { return std::nullopt; });
        QCOMPARE(unchanged.value_or(std::nullopt), std::optional(PreferenceValue(QStringList {QStringLiteral("a")})));
        const auto second = store.update(QStringLiteral("list"), appending(QStringLiteral("b")));
        const QStringList both {QStringLiteral("a"), QStringLiteral("b")};
        QCOMPARE(second.value_or(std::nullopt), std::optional(PreferenceValue(both)));
        QCOMPARE(store.value(QStringLiteral("list")), std::optional(PreferenceValue(both)));
    }

    // Every append reads the list another process may just have changed: none may be lost.
    void twoProcessesUpdatingOneValueKeepEveryChange()
    {
        const QString file = path(QStringLiteral("appends.sqlite"));
        constexpr int count = 150;
        runWriterPair(QStringLiteral("append"), file, count, 300);
        if (QTest::currentTestFailed())
            return;
        SqlitePreferenceStore store(file);
        const auto list = std::get<QStringList>(*store.value(QStringLiteral("list")));
        QCOMPARE(list.size(), 2 * count);
        for (const QString& prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
            const QStringList own = list.filter(QRegularExpression(u'^' + prefix + u"\\d+$"));
            QStringList expected;
            for (int i = 0; i < count; ++i)
                expected.append(prefix + QString::number(i));
            QCOMPARE(own, expected);
        }
    }

    void aBusyStoreFailsTheUpdateAndKeepsTheValue()
    {
        const QString file = path(QStringLiteral("busy.sqlite"));
        SqlitePreferenceStore store(file, std::chrono::milliseconds(300));
        QVERIFY(store.setValue(QStringLiteral("list"), QStringList {QStringLiteral("kept")}));
        {
            StoreLock holder(file, false);
            QVERIFY(holder.locked());
            ScopedLogRecorder log;
            const auto updated = store.update(QStringLiteral("list"), appending(QStringLiteral("lost")));
            QVERIFY(!updated);
            QCOMPARE(updated.error().code, PreferenceError::Code::busy);
            QVERIFY(log.messages().join(u'\n').contains(QStringLiteral("cannot update \"list\"")));
            // Opening needs no write lock: what is stored still shows while another process writes.
            QCOMPARE(SqlitePreferenceStore(file, std::chrono::milliseconds(300)).value(QStringLiteral("list")),
                std::optional(PreferenceValue(QStringList {QStringLiteral("kept")})));
        }
        QCOMPARE(
            store.value(QStringLiteral("list")), std::optional(PreferenceValue(QStringList {QStringLiteral("kept")})));
        QVERIFY(store.update(QStringLiteral("list"), appending(QStringLiteral("after"))));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("busy.sqlite.corrupt-*")}), QStringList());
    }

    // Busy is a passing state, not corruption: the user's store stays where it is.
    void aStoreLockedAtOpenIsNotSetAside()
    {
        const QString file = path(QStringLiteral("locked.sqlite"));
        {
            SqlitePreferenceStore store(file);
            QVERIFY(store.setValue(QStringLiteral("app-favorites"), QByteArrayLiteral("[1]")));
        }
        {
            StoreLock holder(file, true);
            QVERIFY(holder.locked());
            ScopedLogRecorder log;
            SqlitePreferenceStore blocked(file, std::chrono::milliseconds(300));
            QVERIFY(!blocked.isOpen());
            const auto updated = blocked.update(QStringLiteral("app-favorites"), appending(QStringLiteral("x")));
            QVERIFY(!updated);
            QCOMPARE(updated.error().code, PreferenceError::Code::unavailable);
            QVERIFY(!log.messages().join(u'\n').contains(QStringLiteral("corrupt")));
        }
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("locked.sqlite.corrupt-*")}), QStringList());
        SqlitePreferenceStore reopened(file);
        QCOMPARE(
            reopened.value(QStringLiteral("app-favorites")), std::optional(PreferenceValue(QByteArrayLiteral("[1]"))));
    }

    void aKilledWriterLeavesAConsistentStore()
    {
        const QString file = path(QStringLiteral("crash.sqlite"));
        auto* random = QRandomGenerator::global();
        for (int round = 0; round < 25; ++round) {
            QProcess* writer = startWriter({QStringLiteral("count"), file}, this);
            QVERIFY(writer->waitForReadyRead(10000));
            QTest::qWait(static_cast<int>(random->bounded(5, 60)));
            writer->kill();
            QVERIFY(writer->waitForFinished(10000));
            const QList<QByteArray> lines = writer->readAllStandardOutput().split('\n');
            // The last whole line is the last counter the writer saw committed.
            const qint64 acknowledged = lines.size() >= 2 ? lines[lines.size() - 2].toLongLong() : 0;
            delete writer;

            QCOMPARE(integrityCheck(file), QStringLiteral("ok"));
            SqlitePreferenceStore store(file);
            const auto counter = store.value(QStringLiteral("counter"));
            QVERIFY(counter && std::holds_alternative<qint64>(*counter));
            const qint64 value = std::get<qint64>(*counter);
            QVERIFY2(value == acknowledged || value == acknowledged + 1,
                qPrintable(QStringLiteral("counter %1, acknowledged %2").arg(value).arg(acknowledged)));
            const auto favorites = store.value(QStringLiteral("app-favorites"));
            if (favorites)
                QVERIFY(QJsonDocument::fromJson(std::get<QByteArray>(*favorites)).isArray());
        }
    }

    // The chosen skin tone is kept in the file under a key of its own, and read again after a restart.
    void theSkinToneSurvivesARestart()
    {
        QTemporaryDir config;
        const auto open = [&](const std::function<void(DataStore&)>& use) {
            SqlitePreferenceStore standard(config.filePath(u"standard.sqlite"_qs));
            SqlitePreferenceStore suite(config.filePath(u"suite.sqlite"_qs));
            DataStore store(standard, suite, nullptr, std::nullopt);
            use(store);
        };
        open([](DataStore& store) {
            QCOMPARE(store.skinTone(), 0);
            store.setSkinTone(4);
        });
        open([](DataStore& store) {
            QCOMPARE(store.skinTone(), 4);
            QCOMPARE(store.standardStore().value(u"skinTone"_qs), PreferenceValue(qint64 {4}));
            QCOMPARE(store.previousTab(), 1); // nothing else written
        });
    }

    void favoritesWrittenByOneProcessAreListedByTheNext()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), QStringLiteral(TEST_DATA_DIR "/bundle"));

        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral(STORE_WRITER),
            {QStringLiteral("favorites"), QStringLiteral("love-kiss"), QStringLiteral("whoa-stars")});
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/zibbit/standard.sqlite"))));

        QProcess lister;
        lister.setProcessEnvironment(environment);
        lister.start(QStringLiteral(ZIBBIT_EXECUTABLE),
            {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("0"), QStringLiteral("--json")});
        QVERIFY(lister.waitForFinished(30000));
        QCOMPARE(lister.exitCode(), 0);
        const QJsonArray set = QJsonDocument::fromJson(lister.readAllStandardOutput()).array();
        QCOMPARE(set.size(), 2);
        QCOMPARE(set[0].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("love-kiss"));
        QCOMPARE(set[1].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("whoa-stars"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStore)
#include "tst_preferencestore.moc"
