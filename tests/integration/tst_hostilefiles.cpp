/*
 * Plants symbolic links, and one folder anyone may write to, where the preference store, logger,
 * clipboard and picture library create their files, then runs the targeted part once inside a
 * fresh folder under HOME. A canary file in a temporary folder outside HOME is snapshotted before
 * and after the run, and the two snapshots must match. plantAndRun picks the case from the row's
 * Plant and reports whether the part says it did its work. Unless the row's Outcome is either,
 * that claim is also compared with the expected refusal or success.
 */
#include "core/Logger.h"
#include "core/SqlitePreferenceStore.h"
#include "linux/ClipboardPasteboard.h"
#include "linux/PicturesFolderLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Links and folders planted where we create, write, change the mode of or clean up our own files.
// Whatever each of our parts does about them, a file outside our folders never changes.
namespace {

// Each value names what plantAndRun puts in place before running a part: a link where the part's
// own file or folder goes, or, for clipboardFolderOpenToOthers, a folder with mode 0777 that holds
// a link under the clipboard file's name.
enum class Plant {
    storeFileLink,
    storeJournalLink,
    logFileLink,
    ansiLogFileLink,
    clipboardFolderLink,
    clipboardFolderOpenToOthers,
    albumLink,
    linkInAlbum,
};

// refused: the part must report failure; done: it must report success; either: only the canary is
// checked.
enum class Outcome { refused, done, either };

// Snapshot of the canary file and its folder, compared with the defaulted operator==, so a write
// through a link, a mode change or a file added or removed beside the canary all show up.
struct Canary
{
    QByteArray bytes;
    mode_t mode = 0;
    QStringList folder;

    static Canary of(const QString& folder)
    {
        Canary canary;
        QFile file(QDir(folder).filePath(u"canary"_qs));
        if (file.open(QIODevice::ReadOnly))
            canary.bytes = file.readAll();
        // info starts zeroed, and lstat describes the entry itself rather than what a link points
        // at, so a canary swapped for a link shows a different mode.
        struct stat info
        {
        };
        ::lstat(qPrintable(file.fileName()), &info);
        canary.mode = info.st_mode;
        // Hidden and system entries count too, so a stray partial file left beside the canary is a
        // change.
        canary.folder = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return canary;
    }
    bool operator==(const Canary&) const = default;
};

// QTest prints this when a QCOMPARE of two Canary values fails; the mode is shown in octal, so a
// regular file with mode 0644 reads 100644.
char* toString(const Canary& canary)
{
    return QTest::toString(QStringLiteral("%1 bytes, mode %2, folder %3")
                               .arg(canary.bytes.size())
                               .arg(canary.mode, 0, 8)
                               .arg(canary.folder.join(u", ")));
}

// QFile::link does not make parent folders, so they are made first; a false result means the case
// was not planted, and the part is then not run.
bool link(const QString& target, const QString& at)
{
    QDir().mkpath(QFileInfo(at).absolutePath());
    return QFile::link(target, at);
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

bool storeWrites(const QString& home)
{
    // setValue's result is the claim compared with the row's Outcome.
    SqlitePreferenceStore store(home + u"/config/zibbit/standard.sqlite", std::chrono::milliseconds(500));
    return store.setValue(u"activeTab"_qs, qint64 {2});
}

bool logWrites(const QString& home, bool ansi)
{
    LoggerSettings settings;
    settings.systemLog = false;
    settings.background = false;
    settings.ansiFile = ansi;
    settings.directory = QString(home + u"/logs").toStdString();
    settings.fileBaseName = "app";
    Logger logger(settings);
    logger.severe([] { return std::string("a line of ours"); });
    logger.flush();
    // Success needs app.log to end as a regular file and not a link.
    const QFileInfo plain(home + u"/logs/app.log");
    return plain.isFile() && !plain.isSymLink();
}

bool albumSaves(const QString& home, const QString& source)
{
    PicturesFolderLibrary library(home + u"/Pictures");
    PhotoAlbum album;
    // The album is looked up before it is created, because in the albumLink case Pictures/Tobbles
    // already exists as a link; if neither works the part counts as refusing.
    if (const auto found = library.findAlbum(u"Tobbles"_qs))
        album = *found;
    else if (const auto created = library.createAlbum(u"Tobbles"_qs))
        album = *created;
    else
        return false;
    const auto saved = library.saveFile(source, album);
    // Success needs the saved path to be a regular file and not a link, so in the linkInAlbum case
    // a save that writes through the planted link does not count as done.
    return saved && QFileInfo(saved->path).isFile() && !QFileInfo(saved->path).isSymLink();
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the two enums.
Q_DECLARE_METATYPE(Plant)
Q_DECLARE_METATYPE(Outcome)

class TestHostileFiles : public QObject
{
    Q_OBJECT
private:
    // Plants the case in home, pointing at the canary's folder, and runs the part it targets.
    static bool plantAndRun(Plant plant, const QString& home, const QString& canaryFolder)
    {
        const QString canary = QDir(canaryFolder).filePath(u"canary"_qs);
        // Written for every case, though only albumSaves reads it.
        const QString source = writeFile(home + u"/source/love-kiss.gif", "GIF89a ours");
        switch (plant) {
        case Plant::storeFileLink:
            return link(canary, home + u"/config/zibbit/standard.sqlite") && storeWrites(home);
        case Plant::storeJournalLink:
            return link(canary, home + u"/config/zibbit/standard.sqlite-wal") && storeWrites(home);
        case Plant::logFileLink:
            return link(canary, home + u"/logs/app.log") && logWrites(home, false);
        case Plant::ansiLogFileLink:
            return link(canary, home + u"/logs/app-ANSI.log") && logWrites(home, true);
        case Plant::clipboardFolderLink:
            return link(canaryFolder, home + u"/clipboard")
                && ClipboardPasteboard(home + u"/clipboard").setFile("GIF89a", u"image/gif"_qs, u"a.gif"_qs);
        case Plant::clipboardFolderOpenToOthers:
            // The folder itself is no link; it is made first and opened to every user, and only
            // then does the link go inside it.
            QDir().mkpath(home + u"/clipboard");
            ::chmod(qPrintable(home + u"/clipboard"), 0777);
            return link(canary, home + u"/clipboard/a.gif")
                && ClipboardPasteboard(home + u"/clipboard").setFile("GIF89a", u"image/gif"_qs, u"a.gif"_qs);
        case Plant::albumLink:
            return link(canaryFolder, home + u"/Pictures/Tobbles") && albumSaves(home, source);
        case Plant::linkInAlbum:
            return link(canary, home + u"/Pictures/Tobbles/love-kiss.gif") && albumSaves(home, source);
        }
        return false;
    }

private slots:
    // The temporary home folder below is made inside HOME, so HOME must exist.
    void initTestCase() { QVERIFY(QDir().mkpath(QDir::homePath())); }

    void nothingOutsideOurFoldersChanges_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("store file is a link") << Plant::storeFileLink << Outcome::refused;
        QTest::newRow("store journal is a link") << Plant::storeJournalLink << Outcome::either;
        QTest::newRow("log file is a link") << Plant::logFileLink << Outcome::refused;
        QTest::newRow("ANSI log file is a link") << Plant::ansiLogFileLink << Outcome::done;
        QTest::newRow("clipboard folder is a link") << Plant::clipboardFolderLink << Outcome::refused;
        QTest::newRow("clipboard folder others may write to") << Plant::clipboardFolderOpenToOthers << Outcome::refused;
        QTest::newRow("album is a link") << Plant::albumLink << Outcome::refused;
        QTest::newRow("a link in the album holds the saved file's name") << Plant::linkInAlbum << Outcome::done;
    }

    void nothingOutsideOurFoldersChanges()
    {
        QFETCH(Plant, plant);
        QFETCH(Outcome, outcome);
        QTemporaryDir canaryFolder; // in the system's temporary folder, outside HOME
        QVERIFY(canaryFolder.isValid());
        writeFile(canaryFolder.filePath(u"canary"_qs), "a system file\n");
        // Fixing the mode at 0644 keeps the snapshot independent of the umask.
        QCOMPARE(::chmod(qPrintable(canaryFolder.filePath(u"canary"_qs)), 0644), 0);
        const Canary before = Canary::of(canaryFolder.path());
        // A fresh home for each row, so one row's plants never meet another row's run.
        QTemporaryDir home(QDir::home().filePath(u"hostile-XXXXXX"_qs));
        QVERIFY(home.isValid());

        const bool done = plantAndRun(plant, home.path(), canaryFolder.path());

        // Checked on every row, including the either rows.
        QCOMPARE(Canary::of(canaryFolder.path()), before);
        if (outcome != Outcome::either)
            QCOMPARE(done, outcome == Outcome::done);
    }
};

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
