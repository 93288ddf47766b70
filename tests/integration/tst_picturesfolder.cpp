#include "linux/PicturesFolderLibrary.h"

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
} // namespace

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
