/*
 * Tests the storage folders and the cache purge. It covers the private per-user temporary folder
 * and how it is created and guarded, the emptying of the install folder under the documents
 * folder, and how MemoryController's cleanup policy decides what purgeCaches clears. A recording
 * image loader, installed for the whole run, writes each cache call into a journal that the purge
 * tests compare against. The bundle folder is redirected to a temporary one through an environment
 * variable.
 */
#include "core/AssetConfig.h"
#include "core/DataStore.h"
#include "core/MemoryController.h"
#include "core/StorageFolders.h"
#include "platform/Platform.h"
#include "support/FakeReviewPrompt.h"
#include "support/MemoryPreferenceStore.h"
#include "support/RecordingKits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(CacheCleanupPolicy)

class TestStorage : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_bundle;
    CallJournal m_journal;
    RecordingImageLoader m_loader {m_journal};
    // Holds the installation scope of the recording loader. It is kept in an optional so it can be
    // created in initTestCase and ended in cleanupTestCase.
    std::optional<SharedSlot<ImageLoader>::Scope> m_installedLoader;

    // Makes any missing parent folders, then writes a one-byte file.
    static void put(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // With no name the result ends in a slash, which is why the link tests use chopped(1) to get
    // the folder's own path.
    static QString installPath(const QString& name = QString())
    {
        return StorageFolders::documentsFolder() + u"assets-app/" + name;
    }

    static mode_t modeOf(const QString& path)
    {
        // The empty braces zero the struct, so a failed lstat yields mode 0. lstat reports on a
        // link itself rather than on its target.
        struct stat info
        {
        };
        ::lstat(qPrintable(path), &info);
        return info.st_mode & 0777;
    }

private slots:
    void initTestCase()
    {
        // Set before any folder is looked up, so the bundle paths resolve inside the temporary
        // folder.
        qputenv("ZIBBIT_BUNDLE_DIR", m_bundle.path().toUtf8());
        m_installedLoader.emplace(Platform::install(m_loader));
    }
    void init()
    {
        // Every test starts with an empty journal and the default policy, since earlier tests
        // change both.
        m_journal.calls.clear();
        MemoryController::setCacheCleanupPolicy(MemoryController::defaultCacheCleanupPolicy);
    }
    void cleanupTestCase() { m_installedLoader.reset(); }

    void temporaryFolderIsPrivate()
    {
        QTemporaryDir tmp;
        qputenv("TMPDIR", tmp.path().toUtf8());
        // The folder is TMPDIR/zibbit-<uid>/, with a trailing slash, and it is made with mode
        // 0700.
        const QString expected = tmp.filePath(QStringLiteral("zibbit-%1").arg(::getuid())) + u'/';
        QCOMPARE(StorageFolders::tempRootFolder().value_or(QString()), expected);
        QCOMPARE(modeOf(expected), mode_t(0700));
        ::chmod(qPrintable(expected), 0755); // too open: narrowed again
        QCOMPARE(StorageFolders::tempRootFolder().value_or(QString()), expected);
        QCOMPARE(modeOf(expected), mode_t(0700));
    }

    void temporaryFolderIsNeverRelative_data()
    {
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::newRow("TMPDIR unset") << QByteArray();
        QTest::newRow("TMPDIR names a missing folder") << QByteArrayLiteral("/nonexistent-zibbit-test/tmp");
        QTest::newRow("relative TMPDIR") << QByteArrayLiteral("tmp");
    }

    void temporaryFolderIsNeverRelative()
    {
        QFETCH(QByteArray, tmpdir);
        if (tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        // An unset, missing or relative TMPDIR each falls back to /tmp/zibbit-<uid>/.
        QCOMPARE(
            StorageFolders::tempRootFolder().value_or(QString()), QStringLiteral("/tmp/zibbit-%1/").arg(::getuid()));
    }

    void temporaryFolderRefusesALink()
    {
        QTemporaryDir tmp;
        QTemporaryDir elsewhere;
        qputenv("TMPDIR", tmp.path().toUtf8());
        QVERIFY(QFile::link(elsewhere.path(), tmp.filePath(QStringLiteral("zibbit-%1").arg(::getuid()))));
        // When the per-user name is a link, no folder is given and the grid animation temp folder
        // is empty too. Nothing is written where the link points.
        QVERIFY(!StorageFolders::tempRootFolder());
        QVERIFY(!gridAnimationConfig.tempFolder());
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    void cleanInstallFolderEmptiesItAndKeepsIt()
    {
        QTemporaryDir outside;
        put(outside.filePath(QStringLiteral("precious")));
        put(installPath(QStringLiteral("gif-matted-facebook/a.gif")));
        put(installPath(QStringLiteral(".hidden")));
        put(installPath(QStringLiteral(".cache/deep/file")));
        // The link inside the install folder goes as an entry, but the file in the folder it
        // points to must survive.
        QVERIFY(QFile::link(outside.path(), installPath(QStringLiteral("link"))));
        MemoryController::cleanInstallFolder();
        QVERIFY(QFileInfo(installPath()).isDir());
        QVERIFY(QDir(installPath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious"))));
    }

    // A link standing for the install folder is not followed: what it points to is not ours.
    void cleanInstallFolderLeavesALinkAlone()
    {
        QTemporaryDir outside;
        put(outside.filePath(QStringLiteral("precious")));
        QDir(installPath()).removeRecursively();
        // The install folder is replaced by a link to an outside folder. Afterwards the link must
        // still be there and the outside file untouched. The test then removes the link itself, so
        // later tests get a real folder.
        QVERIFY(QFile::link(outside.path(), installPath().chopped(1)));
        MemoryController::cleanInstallFolder();
        QVERIFY(QFileInfo(installPath().chopped(1)).isSymLink());
        QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious"))));
        QVERIFY(QFile::remove(installPath().chopped(1)));
    }

    void cleanInstallFolderMakesAMissingOne()
    {
        QDir(installPath()).removeRecursively();
        MemoryController::cleanInstallFolder();
        QVERIFY(QFileInfo(installPath()).isDir());
    }

    void purgeFollowsThePolicy_data()
    {
        QTest::addColumn<CacheCleanupPolicy>("policy");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("installEmptied");
        // none clears only the memory cache and keeps the install folder, while installFolderOnly
        // also empties that folder. installFolderAndImageCache clears the disk cache before the
        // memory cache, and that order is compared.
        QTest::newRow("none") << CacheCleanupPolicy::none << QStringList {u"imageLoader.clearMemoryCache"_qs} << false;
        QTest::newRow("install folder only")
            << CacheCleanupPolicy::installFolderOnly << QStringList {u"imageLoader.clearMemoryCache"_qs} << true;
        QTest::newRow("install folder and image cache")
            << CacheCleanupPolicy::installFolderAndImageCache
            << QStringList {u"imageLoader.clearDiskCache"_qs, u"imageLoader.clearMemoryCache"_qs} << true;
    }

    void purgeFollowsThePolicy()
    {
        QFETCH(CacheCleanupPolicy, policy);
        QFETCH(QStringList, calls);
        QFETCH(bool, installEmptied);
        put(installPath(QStringLiteral("gif-matted-facebook/a.gif")));
        put(m_bundle.filePath(QStringLiteral("assets-app/png-placeholder/a.png")));
        MemoryController::setCacheCleanupPolicy(policy);
        MemoryController::purgeCaches();
        QCOMPARE(m_journal.calls, calls);
        QCOMPARE(QFile::exists(installPath(QStringLiteral("gif-matted-facebook/a.gif"))), !installEmptied);
        // The bundle's own assets-app folder survives the purge under each of the three policies.
        QVERIFY(QFile::exists(m_bundle.filePath(QStringLiteral("assets-app/png-placeholder/a.png"))));
    }

    void policyFollowsMinimizeInstallSize()
    {
        MemoryPreferenceStore standard;
        MemoryPreferenceStore suite;
        FakeReviewPrompt prompt;
        DataStore store(standard, suite, &prompt, std::nullopt);
        MemoryController::setCacheCleanupPolicy(CacheCleanupPolicy::installFolderOnly);
        // Turning reduceInstallSize off forces the policy to none, overriding the one just set.
        store.setReduceInstallSize(false);
        QCOMPARE(MemoryController::cacheCleanupPolicy(), CacheCleanupPolicy::none);
        MemoryController::setCacheCleanupPolicy(CacheCleanupPolicy::installFolderOnly);
        QCOMPARE(store.reduceInstallSize(), false); // reading sets it as well
        QCOMPARE(MemoryController::cacheCleanupPolicy(), CacheCleanupPolicy::none);
        store.setReduceInstallSize(true);
        // Turning it back on restores the default policy, not the installFolderOnly set earlier.
        QCOMPARE(MemoryController::cacheCleanupPolicy(), MemoryController::defaultCacheCleanupPolicy);
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
