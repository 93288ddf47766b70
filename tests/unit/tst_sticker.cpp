/*
 * Tests Sticker::make, which takes a local image file and returns either a sticker with the given
 * description and a generated identifier, or an error with a code and a message. Files are written
 * into a temporary folder held for the whole test run. A separate constructor takes the identifier
 * as given.
 */
#include "app/Sticker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Declared so the error code can serve as a column of test data.
Q_DECLARE_METATYPE(MSSticker::Error::Code)

class TestSticker : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Writes the bytes to a file of that name in the temporary folder and returns its file URL.
    // The file is closed when out goes out of scope.
    QUrl file(const QString& name, const QByteArray& bytes)
    {
        QFile out(m_dir.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }

private slots:
    void acceptedImages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row begins with the leading bytes of the format it is named after, padded with
        // filler.
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n....");
        QTest::newRow("gif") << QByteArray("GIF89a......");
        QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0......");
        QTest::newRow("webp") << QByteArray("RIFF\x10\0\0\0WEBPVP8L", 16);
    }

    void acceptedImages()
    {
        QFETCH(QByteArray, bytes);
        const auto sticker = Sticker::make(file(u"ok"_qs, bytes), u"Heart eyes"_qs);
        QVERIFY(sticker);
        QCOMPARE(sticker->localizedDescription(), u"Heart eyes"_qs);
        QVERIFY(!sticker->identifier().isEmpty());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<MSSticker::Error::Code>("code");
        QTest::newRow("missing") << QUrl::fromLocalFile(m_dir.filePath(u"none.png"_qs))
                                 << MSSticker::Error::Code::missing;
        // A web URL is refused with the same code as a local file that does not exist.
        QTest::newRow("not a file URL") << QUrl(u"https://x/a.png"_qs) << MSSticker::Error::Code::missing;
        // Content decides, not the extension: text under a .png name is still refused as
        // unsupported.
        QTest::newRow("not an image") << file(u"text.png"_qs, "hello there!")
                                      << MSSticker::Error::Code::unsupportedType;
        QTest::newRow("mp4") << file(u"clip.mp4"_qs,
            QByteArray("\0\0\0\x18"
                       "ftypmp42",
                12)) << MSSticker::Error::Code::unsupportedType;
        // Six header bytes plus 512000 filler bytes make 512006, just over 500 × 1024.
        QTest::newRow("over 500 KB") << file(u"big.gif"_qs, "GIF89a" + QByteArray(qsizetype(500) * 1024, 'x'))
                                     << MSSticker::Error::Code::tooLarge;
    }

    void refusedFiles()
    {
        QFETCH(QUrl, url);
        QFETCH(MSSticker::Error::Code, code);
        const auto sticker = Sticker::make(url, u"x"_qs);
        QVERIFY(!sticker);
        QCOMPARE(sticker.error().code, code);
        QVERIFY(!sticker.error().message.isEmpty());
    }

    void theIdentifierInitialiserTrustsItsArguments()
    {
        // No file is read here: the URL names nothing, yet the identifier and URL come back as
        // passed.
        const Sticker sticker(QUrl(u"file:///nowhere.png"_qs), u"id-1"_qs, u"Blushing poo"_qs);
        QCOMPARE(sticker.identifier(), u"id-1"_qs);
        QCOMPARE(sticker.imageFileUrl(), QUrl(u"file:///nowhere.png"_qs));
    }
};

QTEST_GUILESS_MAIN(TestSticker)
#include "tst_sticker.moc"
