#include "linux/PicturesFolderLibrary.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {
QString writeSource(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder on a file system without hard links (vfat, exFAT, some network mounts).
class NoHardLinksLibrary : public PicturesFolderLibrary
{
public:
    using PicturesFolderLibrary::PicturesFolderLibrary;

protected:
    int hardLink(const QByteArray&, const QByteArray&) override { return EPERM; }
};

enum class Refusal { albumIsALink, sourceIsGone, albumNameLeavesTheLibrary, picturesFolderIsAFile };

template <typename T>
std::optional<PhotoLibraryError> refusalIn(const std::expected<T, PhotoLibraryError>& result)
{
    return result ? std::nullopt : std::optional(result.error());
}

// Brings the refusal about in a library at home/Pictures; what the library answered.
std::optional<PhotoLibraryError> provoke(Refusal refusal, const QTemporaryDir& home)
{
    const QString pictures = home.filePath(u"Pictures"_qs);
    PicturesFolderLibrary library(pictures);
    const QString source = writeSource(home, u"a.gif"_qs, "GIF89a");
    switch (refusal) {
    case Refusal::albumIsALink:
        QDir().mkpath(pictures);
        QFile::link(home.path(), pictures + u"/Tobbles");
        return refusalIn(library.saveFile(source, PhotoAlbum {u"Tobbles"_qs, u"Tobbles"_qs}));
    case Refusal::sourceIsGone:
        return refusalIn(library.saveFile(home.filePath(u"gone.gif"_qs), std::nullopt));
    case Refusal::albumNameLeavesTheLibrary:
        return refusalIn(library.createAlbum(u"../outside"_qs));
    case Refusal::picturesFolderIsAFile:
        writeSource(home, u"Pictures"_qs, "not a folder");
        return refusalIn(library.checkAccess());
    }
    return std::nullopt;
}
} // namespace

Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(PhotoLibraryError::Code)

class TestPicturesFolder : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_sources;

private slots:
    void savesNeverOverwrite_data()
    {
        QTest::addColumn<bool>("hardLinks");
        QTest::newRow("with hard links") << true;
        QTest::newRow("without hard links (vfat, exFAT)") << false;
    }

    void savesNeverOverwrite()
    {
        QFETCH(bool, hardLinks);
        QTemporaryDir pictures;
        const auto library = hardLinks ? std::make_unique<PicturesFolderLibrary>(pictures.path())
                                       : std::make_unique<NoHardLinksLibrary>(pictures.path());
        QFile mine(pictures.filePath(u"love-kiss.gif"_qs));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("the user's own");
        mine.close();
        const QString source = writeSource(m_sources, u"love-kiss.gif"_qs, "GIF89a");
        const auto first = library->saveFile(source, std::nullopt);
        const auto second = library->saveFile(source, std::nullopt);
        QVERIFY(first && second);
        QCOMPARE(first->localIdentifier, u"love-kiss 2.gif"_qs);
        QCOMPARE(second->localIdentifier, u"love-kiss 3.gif"_qs);
        QCOMPARE(read(pictures.filePath(u"love-kiss.gif"_qs)), QByteArray("the user's own"));
        QCOMPARE(read(first->path), QByteArray("GIF89a"));
        QCOMPARE(library->asset(first->localIdentifier)->path, first->path);
        // Nothing half-made is left behind.
        QCOMPARE(QDir(pictures.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void albumsAreSubfolders()
    {
        QTemporaryDir pictures;
        PicturesFolderLibrary library(pictures.path());
        QVERIFY(!library.findAlbum(u"Tobbles"_qs));
        const auto created = library.createAlbum(u"Tobbles"_qs);
        QVERIFY(created);
        QCOMPARE(library.findAlbum(u"Tobbles"_qs)->localIdentifier, created->localIdentifier);
        const auto saved
            = library.saveFile(writeSource(m_sources, u"clip.mp4"_qs, "video"), library.findAlbum(u"Tobbles"_qs));
        QVERIFY(saved);
        QCOMPARE(saved->localIdentifier, u"Tobbles/clip.mp4"_qs);
        QVERIFY(!library.createAlbum(u"../outside"_qs));
        QVERIFY(!library.asset(u"../escape.gif"_qs));
    }

    // A refusal comes with a code a caller can act on, and words for a person.
    void refusalsSayWhatWentWrong_data()
    {
        using Code = PhotoLibraryError::Code;
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<Code>("code");
        QTest::newRow("album that is a link") << Refusal::albumIsALink << Code::albumMissing;
        QTest::newRow("source that is gone") << Refusal::sourceIsGone << Code::sourceUnreadable;
        QTest::newRow("album name that leaves the library") << Refusal::albumNameLeavesTheLibrary << Code::badAlbumName;
        QTest::newRow("a file where the folder would be") << Refusal::picturesFolderIsAFile << Code::notAFolder;
    }

    void refusalsSayWhatWentWrong()
    {
        QFETCH(Refusal, refusal);
        QFETCH(PhotoLibraryError::Code, code);
        QTemporaryDir home;
        const auto error = provoke(refusal, home);
        QVERIFY(error);
        QCOMPARE(error->code, code);
        QVERIFY(!error->message.isEmpty());
    }

    // Qt reports a short write as "Unknown error": the system's reason and the place are kept.
    void aDiskThatFillsUpSaysSoAndKeepsNoPart()
    {
        QTemporaryDir home;
        const QString pictures = home.filePath(u"Pictures"_qs);
        QVERIFY(QDir().mkpath(pictures));
        const QString source = writeSource(home, u"love-kiss.gif"_qs, QByteArray(4096, 'g'));
        PicturesFolderLibrary library(pictures);
        std::optional<std::expected<PhotoAsset, PhotoLibraryError>> result;
        {
            const FileSizeLimit nearlyFull(100);
            result = library.saveFile(source, std::nullopt);
        }
        const auto& saved = *result;
        QVERIFY(!saved);
        QCOMPARE(saved.error().code, PhotoLibraryError::Code::writeFailed);
        QCOMPARE(saved.error().message, u"File too large while saving love-kiss.gif to "_qs + pictures);
        QCOMPARE(QDir(pictures).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void accessFollowsTheFolder()
    {
        QTemporaryDir home;
        PicturesFolderLibrary missing(home.filePath(u"Pictures"_qs));
        QCOMPARE(missing.authorizationStatus(PhotoAccessLevel::addOnly), PhotoAuthorizationStatus::notDetermined);
        QCOMPARE(missing.requestAuthorization(PhotoAccessLevel::addOnly), PhotoAuthorizationStatus::authorized);
        QVERIFY(QFileInfo(home.filePath(u"Pictures"_qs)).isDir());

        QFile blocker(home.filePath(u"blocked"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
        PicturesFolderLibrary blocked(home.filePath(u"blocked/Pictures"_qs));
        QCOMPARE(blocked.requestAuthorization(PhotoAccessLevel::addOnly), PhotoAuthorizationStatus::denied);
    }

    void aLinkedPicturesFolderIsFollowed()
    {
        QTemporaryDir elsewhere;
        QTemporaryDir home;
        const QString link = home.filePath(u"Pictures"_qs);
        QVERIFY(QFile::link(elsewhere.path(), link));
        const auto saved
            = PicturesFolderLibrary(link).saveFile(writeSource(m_sources, u"a.gif"_qs, "GIF89a"), std::nullopt);
        QVERIFY(saved);
        QCOMPARE(read(elsewhere.filePath(u"a.gif"_qs)), QByteArray("GIF89a"));
    }

    void theFolderComesFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("used");
        QTest::newRow("absolute") << u"/media/card/Pictures"_qs << true;
        QTest::newRow("relative is invalid") << u"Pictures-here"_qs << false;
        QTest::newRow("dot is invalid") << u"."_qs << false;
    }

    void theFolderComesFromTheEnvironment()
    {
        QFETCH(QString, value);
        QFETCH(bool, used);
        qputenv("XDG_PICTURES_DIR", value.toUtf8());
        const QString root = PicturesFolderLibrary().root();
        qunsetenv("XDG_PICTURES_DIR");
        const QString standard = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QCOMPARE(root, QDir::cleanPath(used ? value : standard));
        QVERIFY(QDir::isAbsolutePath(root));
    }
};

QTEST_GUILESS_MAIN(TestPicturesFolder)
#include "tst_picturesfolder.moc"
