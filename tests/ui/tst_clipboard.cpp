#include "linux/ClipboardPasteboard.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

class TestClipboard : public QObject
{
    Q_OBJECT
private slots:
    void aCopyOffersTheBytesAndTheFile_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("gif") << u"image/gif"_qs << u"love-kiss.gif"_qs;
        QTest::newRow("video") << u"video/mp4"_qs << u"love-kiss.mp4"_qs;
    }

    void aCopyOffersTheBytesAndTheFile()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        ClipboardPasteboard pasteboard(folder.filePath(u"clipboard"_qs));
        const QByteArray bytes("GIF89a\0\x01 animated", 17);
        QVERIFY(pasteboard.setFile(bytes, mimeType, fileName));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->data(mimeType), bytes);
        const QString path = folder.filePath(u"clipboard/"_qs + fileName);
        QCOMPARE(data->urls(), QList<QUrl> {QUrl::fromLocalFile(path)});
        QCOMPARE(data->data(u"x-special/gnome-copied-files"_qs), "copy\n" + QUrl::fromLocalFile(path).toEncoded());
        QVERIFY(!data->hasImage());
        QVERIFY(!data->formats().contains(u"text/plain"_qs));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void theNextCopyReplacesTheFile()
    {
        QTemporaryDir folder;
        ClipboardPasteboard pasteboard(folder.filePath(u"clipboard"_qs));
        QVERIFY(pasteboard.setFile("one", u"image/gif"_qs, u"a.gif"_qs));
        QVERIFY(pasteboard.setFile("two", u"video/mp4"_qs, u"b.mp4"_qs));
        QCOMPARE(QDir(folder.filePath(u"clipboard"_qs)).entryList(QDir::Files), QStringList {u"b.mp4"_qs});
        QVERIFY(!pasteboard.setFile("x", u"image/gif"_qs, u"../escape.gif"_qs));
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
