#include "linux/PicturesFolderLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
} // namespace

class TestPicturesFolder : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_sources;

private slots:
    void savesNeverOverwrite()
    {
        QTemporaryDir pictures;
        PicturesFolderLibrary library(pictures.path());
        QFile mine(pictures.filePath(u"love-kiss.gif"_qs));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("the user's own");
        mine.close();
        const QString source = writeSource(m_sources, u"love-kiss.gif"_qs, "GIF89a");
        const auto first = library.saveFile(source, std::nullopt);
        const auto second = library.saveFile(source, std::nullopt);
        QVERIFY(first && second);
        QCOMPARE(first->localIdentifier, u"love-kiss 2.gif"_qs);
        QCOMPARE(second->localIdentifier, u"love-kiss 3.gif"_qs);
        QCOMPARE(read(pictures.filePath(u"love-kiss.gif"_qs)), QByteArray("the user's own"));
        QCOMPARE(read(first->path), QByteArray("GIF89a"));
        QCOMPARE(library.asset(first->localIdentifier)->path, first->path);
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

    void theFolderComesFromTheEnvironment()
    {
        QTemporaryDir pictures;
        qputenv("XDG_PICTURES_DIR", pictures.path().toUtf8());
        QCOMPARE(PicturesFolderLibrary().root(), QDir::cleanPath(pictures.path()));
        qunsetenv("XDG_PICTURES_DIR");
    }
};

QTEST_GUILESS_MAIN(TestPicturesFolder)
#include "tst_picturesfolder.moc"
