/*
 * Checks that a ClipboardPasteboard puts copied media on the system clipboard in two forms: the
 * raw bytes under their MIME type, and a file written into a given folder that is offered as a
 * file URL and in GNOME's copied-files format. Text goes on as plain text alone. Each test builds
 * a pasteboard over a folder inside a QTemporaryDir, calls setFile or setText, then reads back
 * QGuiApplication's clipboard and the folder's listing. A subclass that can refuse the offer shows
 * that a failed copy leaves the previous file and clipboard contents as they were.
 */
#include "linux/ClipboardPasteboard.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A clipboard that refuses to take the data when told to, as a clipboard without an owner does.
class RefusingPasteboard : public ClipboardPasteboard
{
public:
    using ClipboardPasteboard::ClipboardPasteboard;
    // Read by offer on every call, so a test can switch it between copies on the same pasteboard.
    bool refuse = false;

protected:
    // Returning false before calling the base means nothing reaches the system clipboard, and
    // setFile then reports the copy as failed.
    bool offer(const QByteArray& data, const QString& mimeType, const QString& path) override
    {
        return !refuse && ClipboardPasteboard::offer(data, mimeType, path);
    }
};

QStringList filesIn(const QString& folder)
{
    // Regular files only, sorted by name, so comparisons skip the dot entries and do not depend on
    // directory order.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT
private slots:
    // An image type and a video type go through the same path; the file name given is the name the
    // copy takes in the folder.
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
        // The clipboard subfolder does not exist yet inside the fresh temporary dir; the test
        // expects the copied file to appear there.
        ClipboardPasteboard pasteboard(folder.filePath(u"clipboard"_qs));
        // Seventeen bytes with an embedded zero (6 + 1 + 1 + 9), passed with an explicit length so
        // the QByteArray keeps the bytes after the zero.
        const QByteArray bytes("GIF89a\0\x01 animated", 17);
        QVERIFY(pasteboard.setFile(bytes, mimeType, fileName));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->data(mimeType), bytes);
        const QString path = folder.filePath(u"clipboard/"_qs + fileName);
        QCOMPARE(data->urls(), QList<QUrl> {QUrl::fromLocalFile(path)});
        // The copied-files format that GNOME file managers paste: the word copy, a newline, then
        // the encoded file URL.
        QCOMPARE(data->data(u"x-special/gnome-copied-files"_qs), "copy\n" + QUrl::fromLocalFile(path).toEncoded());
        // No image or plain-text form is offered alongside the bytes and the file.
        QVERIFY(!data->hasImage());
        QVERIFY(!data->formats().contains(u"text/plain"_qs));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file on disk holds exactly the copied bytes, zero included.
        QCOMPARE(file.readAll(), bytes);
    }

    // Text (a link) is offered as text alone: no file for a file manager to paste.
    void textIsOfferedAsTextAlone()
    {
        QTemporaryDir folder;
        ClipboardPasteboard pasteboard(folder.filePath(u"clipboard"_qs));
        QVERIFY(pasteboard.setText(u"https://zibbit.example.com/app"_qs));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        // formats lists text/plain and nothing else, so there is no file URL for a file manager.
        QCOMPARE(data->formats(), QStringList {u"text/plain"_qs});
        QCOMPARE(data->text(), u"https://zibbit.example.com/app"_qs);
        // A following file copy must leave no copied-text.txt behind in the folder, whatever the
        // text copy wrote.
        QVERIFY(pasteboard.setFile("GIF89a", u"image/gif"_qs, u"a.gif"_qs));
        QVERIFY(!QFile::exists(folder.filePath(u"clipboard/copied-text.txt"_qs))); // gone with its copy
    }

    void theNextCopyReplacesTheFile()
    {
        QTemporaryDir folder;
        ClipboardPasteboard pasteboard(folder.filePath(u"clipboard"_qs));
        QVERIFY(pasteboard.setFile("one", u"image/gif"_qs, u"a.gif"_qs));
        QVERIFY(pasteboard.setFile("two", u"video/mp4"_qs, u"b.mp4"_qs));
        // Only the second copy's file remains; the first, with a different name and type, was
        // removed.
        QCOMPARE(QDir(folder.filePath(u"clipboard"_qs)).entryList(QDir::Files), QStringList {u"b.mp4"_qs});
        // A file name with a parent-directory part is rejected, so a copy cannot be written
        // outside the folder.
        QVERIFY(!pasteboard.setFile("x", u"image/gif"_qs, u"../escape.gif"_qs));
    }

    void aRefusedCopyKeepsThePreviousCopy()
    {
        QTemporaryDir folder;
        const QString copies = folder.filePath(u"clipboard"_qs);
        RefusingPasteboard pasteboard(copies);
        QVERIFY(pasteboard.setFile("one", u"image/gif"_qs, u"a.gif"_qs));
        pasteboard.refuse = true;
        // setFile reports the refusal; neither b.mp4 remains nor does the clipboard change.
        QVERIFY(!pasteboard.setFile("two", u"video/mp4"_qs, u"b.mp4"_qs));
        QCOMPARE(filesIn(copies), QStringList {u"a.gif"_qs});
        QCOMPARE(
            QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl> {QUrl::fromLocalFile(copies + u"/a.gif")});
        // Once offers are accepted again, the next copy replaces a.gif, so the refused attempt did
        // not lose track of the previous file.
        pasteboard.refuse = false;
        QVERIFY(pasteboard.setFile("three", u"video/mp4"_qs, u"c.mp4"_qs));
        QCOMPARE(filesIn(copies), QStringList {u"c.mp4"_qs});
    }

    // The next copy may come from another process (a command-line send); it still removes the file
    // of the copy before it, and nothing else in the folder.
    void theNextCopyRemovesOnlyTheFileItReplaces()
    {
        QTemporaryDir folder;
        const QString copies = folder.filePath(u"clipboard"_qs);
        // Each pasteboard here is a temporary destroyed at the end of its statement, so the second
        // shares no object state with the first.
        QVERIFY(ClipboardPasteboard(copies).setFile("one", u"image/gif"_qs, u"a.gif"_qs));
        // A file the pasteboard did not write; it must survive the next copy.
        QFile other(copies + u"/notes.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QVERIFY(ClipboardPasteboard(copies).setFile("two", u"image/gif"_qs, u"b.gif"_qs));
        // Parenthesised because QCOMPARE is a macro and the comma in the braced list would
        // otherwise split its arguments.
        QCOMPARE(filesIn(copies), (QStringList {u"b.gif"_qs, u"notes.txt"_qs}));
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
