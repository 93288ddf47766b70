/*
 * Checks the output of the asset generator (the program at TOBBLEGEN) end to end. initTestCase
 * draws a five-tobble subset into a temporary bundle and asset tree, and every later slot reads
 * that same output. The slots decode it with the app's catalog loader, WebP coder and downloader
 * checks, and with Qt image readers and ffprobe. Other slots serve the tree, or draw it on demand,
 * through LocalAssetServer. The last slots compare file digests against a stored list and against
 * a second run of the generator.
 */
#include "core/AssetBytes.h"
#include "core/FileNames.h"
#include "core/Tobbles.h"
#include "linux/WebPCoder.h"
#include "support/LocalAssetServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A few tobbles whose drawings differ the most: still heads, a bouncing one, an animal, a poo.
const QStringList subset {
    u"love-heart-eyes"_qs, u"love-kiss"_qs, u"happy-laugh-tears-brown"_qs, u"animals-dog-pant"_qs, u"poo-sparkle"_qs};

// Runs the generator for the given names only. It returns false if the process does not finish
// within 300000 ms (five minutes), including when it never starts, and also on a nonzero exit
// code.
bool generate(const QString& bundle, const QString& tree, const QStringList& names)
{
    QProcess generator;
    generator.start(
        QStringLiteral(TOBBLEGEN), {u"--bundle"_qs, bundle, u"--assets"_qs, tree, u"--only"_qs, names.join(u',')});
    return generator.waitForFinished(300000) && generator.exitCode() == 0;
}

// Maps every file under root, recursively, to its SHA-256. Keys are the path with root cut off, so
// with no trailing slash on root they begin with '/'. theEarlierTobblesKeepTheirBytes relies on
// that when it prepends '/'.
QMap<QString, QByteArray> digests(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(
            it.filePath().mid(root.size()), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal only to
// another missing or empty file.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mean absolute difference of two equally sized frames, 0 … 255.
double difference(const QImage& a, const QImage& b)
{
    // Both frames go to ARGB32 so each pixel is four bytes and alpha is compared along with
    // colour.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const uchar*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const uchar*>(y.constScanLine(row));
        // The loop uses x's width and height for both images, so the two frames must have the same
        // size.
        for (int i = 0; i < x.width() * 4; ++i)
            total += std::abs(p[i] - q[i]);
    }
    // Divides by the number of bytes compared. For example, a 200×200 pair whose bytes differ by 2
    // on average gives 320000 / 160000 = 2.0.
    return total / (x.width() * x.height() * 4.0);
}

} // namespace

class TestContent : public QObject
{
    Q_OBJECT
private:
    // Holds the bundle and tree drawn from the whole subset in initTestCase.
    QTemporaryDir m_first;
    // Holds the single-tobble run made by generatingAgainGivesTheSameBytes, which is compared
    // against m_first.
    QTemporaryDir m_second;

    QString bundle() const { return m_first.filePath(u"bundle"_qs); }
    QString tree(const QString& variant, const QString& name, const QString& extension) const
    {
        // Builds paths like tree/assets/webp/200x200-matted/love-kiss.webp, with the variant as
        // the middle directories.
        return m_first.filePath(u"tree/assets/"_qs + variant + u'/' + name + u'.' + extension);
    }

private slots:
    void initTestCase()
    {
        // A failure here leaves every other slot without its input, since each of them reads
        // m_first.
        QVERIFY(generate(bundle(), m_first.filePath(u"tree"_qs), subset));
        // Points code that reads ZIBBIT_BUNDLE_DIR, such as the catalog loader below, at the
        // bundle just drawn.
        qputenv("ZIBBIT_BUNDLE_DIR", bundle().toUtf8());
    }

    void theCatalogLoadsWithTheAppsLoader()
    {
        // Stub storage with no stored favorites or pins; each update hands an empty list to the
        // change callback and returns its result.
        class NoFavorites : public FavoritesStorage
        {
        public:
            QList<Tobble> storedFavorites() const override { return {}; }
            std::expected<QList<Tobble>, PreferenceError> updateFavorites(const Change& change) override
            {
                return change({});
            }
            QList<Tobble> storedPins() const override { return {}; }
            std::expected<QList<Tobble>, PreferenceError> updatePins(const Change& change) override
            {
                return change({});
            }
        } storage;
        Tobbles catalog(storage);
        catalog.load();
        // Seven sets are loaded. The loop below skips index 0, which holds the favorites checked
        // afterwards.
        QCOMPARE(catalog.setCount(), 7);
        QSet<QString> names;
        for (qsizetype set = 1; set < catalog.setCount(); ++set) {
            const auto& items = catalog.tobbles()[set];
            QVERIFY(items.size() >= 16);
            for (qsizetype row = 0; row < items.size(); ++row) {
                const Tobble& tobble = items[row];
                // The set field is one more than the index, so the tobbles at index 1 report set
                // 2.
                QCOMPARE(tobble.set, set + 1);
                // Rows within a set must strictly increase.
                QVERIFY(row == 0 || items[row - 1].row < tobble.row);
                // A name may appear in only one set across all of them.
                QVERIFY2(!names.contains(tobble.name()), qPrintable(tobble.name()));
                names.insert(tobble.name());
                QVERIFY(FileNames::isPlainComponent(tobble.name()));
                // Every catalog tobble needs a placeholder PNG in the bundle, not only the drawn
                // subset.
                QVERIFY(QFile::exists(bundle() + u"/assets-app/png-placeholder/" + tobble.name() + u".png"));
            }
        }
        const auto& favorites = catalog.tobbles()[0];
        // Favorites have set 0, and their count must fall between 10 and 14 inclusive.
        QVERIFY(favorites.size() >= 10 && favorites.size() <= 14);
        for (const Tobble& favorite : favorites) {
            QCOMPARE(favorite.set, 0);
            QVERIFY2(catalog.tobble(favorite.name()), qPrintable(favorite.name())); // an original exists
        }
        // Both lookups dereference directly, so both names must exist in the catalog.
        QCOMPARE(catalog.tobble(u"animals-dog-pant"_qs)->tones, false);
        QCOMPARE(catalog.tobble(u"love-heart-eyes"_qs)->tones, true);
    }

    void webPsDecodeAsSeamlessLoops_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("grid animation") << u"webp/200x200-matted"_qs << 200 << false;
        QTest::newRow("snapchat sticker") << u"webp/400x400-alpha"_qs << 400 << true;
    }

    void webPsDecodeAsSeamlessLoops()
    {
        QFETCH(QString, variant);
        QFETCH(int, side);
        QFETCH(bool, transparent);
        for (const QString& name : subset) {
            const auto frames = WebPCoder().decode(read(tree(variant, name, u"webp"_qs)));
            QVERIFY2(frames, qPrintable(name));
            QVERIFY(frames->size() > 1);
            QCOMPARE(frames->front().image.size(), QSize(side, side));
            // The corner pixel is fully transparent only in the alpha variant; matted variants
            // fill it.
            QCOMPARE(qAlpha(frames->front().image.pixel(0, 0)) == 0, transparent);
            // The last frame leads back into the first as smoothly as neighbours lead into each other.
            double steepest = 0;
            for (qsizetype i = 1; i < frames->size(); ++i)
                steepest = std::max(steepest, difference(frames->at(i - 1).image, frames->at(i).image));
            // The wrap from last to first may exceed the steepest neighbour step by 20% plus half
            // a level. A steepest step of 10.0 allows up to 12.5.
            QVERIFY2(difference(frames->back().image, frames->front().image) <= steepest * 1.2 + 0.5, qPrintable(name));
        }
    }

    void gifsAndPlaceholdersDecode_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("animated");
        QTest::newRow("facebook gif") << u"gif/facebook-matted"_qs << u"gif"_qs << 480 << true;
        QTest::newRow("large gif") << u"gif/400x400-matted"_qs << u"gif"_qs << 400 << true;
        QTest::newRow("placeholder") << u"png/300x300-placeholder"_qs << u"png"_qs << 300 << false;
    }

    void gifsAndPlaceholdersDecode()
    {
        QFETCH(QString, variant);
        QFETCH(QString, extension);
        QFETCH(int, side);
        QFETCH(bool, animated);
        for (const QString& name : subset) {
            QImageReader reader(tree(variant, name, extension));
            // reader.size() comes from the header without decoding. The read() below then decodes
            // the first image to prove the file is readable.
            QCOMPARE(reader.size(), QSize(side, side));
            // Placeholders must be single images, and both GIF variants must have more than one.
            QCOMPARE(reader.imageCount() > 1, animated);
            QVERIFY(!reader.read().isNull());
        }
    }

    void videosAreLoopableH264_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        QTest::newRow("facebook") << u"mp4/facebook-matted"_qs << QSize(480, 480);
        QTest::newRow("vertical") << u"mp4/vertical-matted"_qs << QSize(720, 1280);
    }

    void videosAreLoopableH264()
    {
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        for (const QString& name : subset) {
            QProcess probe;
            probe.start(u"ffprobe"_qs,
                {u"-v"_qs, u"error"_qs, u"-select_streams"_qs, u"v:0"_qs, u"-count_frames"_qs, u"-show_entries"_qs,
                    u"stream=codec_name,pix_fmt,width,height,nb_read_frames"_qs, u"-of"_qs, u"json"_qs,
                    tree(variant, name, u"mp4"_qs)});
            // Waits up to 60 seconds; -count_frames makes ffprobe decode the whole stream.
            QVERIFY(probe.waitForFinished(60000));
            const QJsonObject stream
                = QJsonDocument::fromJson(probe.readAllStandardOutput())[u"streams"_qs][0].toObject();
            QCOMPARE(stream[u"codec_name"_qs].toString(), u"h264"_qs);
            QCOMPARE(stream[u"pix_fmt"_qs].toString(), u"yuv420p"_qs);
            QCOMPARE(QSize(stream[u"width"_qs].toInt(), stream[u"height"_qs].toInt()), size);
            // ffprobe's JSON reports nb_read_frames as a string, hence toString before toInt.
            QVERIFY(stream[u"nb_read_frames"_qs].toString().toInt() > 1);
            // +faststart: the index comes before the media data.
            const QByteArray head = read(tree(variant, name, u"mp4"_qs)).left(4096);
            // "moov" must be within the first 4096 bytes, and "mdat" must either be absent from
            // them or come later.
            QVERIFY(
                head.indexOf("moov") >= 0 && (head.indexOf("mdat") < 0 || head.indexOf("moov") < head.indexOf("mdat")));
        }
    }

    // The downloader's checks take what the generator makes, so real media is never refused.
    void everyGeneratedFileIsWholeToTheDownloader()
    {
        QDirIterator it(m_first.filePath(u"tree"_qs), QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            // The suffix decides the type the downloader expects; an unknown suffix fails the
            // slot.
            const auto filetype = filetypeFromRawValue(it.fileInfo().suffix());
            QVERIFY2(filetype, qPrintable(path));
            const auto whole = AssetBytes::check(*filetype, read(path));
            // The error message is read only when the check failed.
            QVERIFY2(whole, qPrintable(path + u": " + (whole ? QString() : whole.error().message)));
            ++checked;
        }
        // Seven files per tobble, one for each variant directory exercised above, so the five
        // tobbles give 35.
        QCOMPARE(checked, subset.size() * 7);
    }

    void theLocalServerServesTheTreeToTheApp()
    {
        const LocalAssetServer server(m_first.filePath(u"tree"_qs));
        QVERIFY(server.isStarted());
        const QTemporaryDir home;
        // Runs the app's prefetch for set 1 into an empty temporary home, against the served tree.
        const LocalAssetServer::Run prefetch = server.prefetch(home.path(), {u"--set"_qs, u"1"_qs});
        const QByteArray& out = prefetch.out;
        QVERIFY2(prefetch.status == 0, QByteArray(out + prefetch.err).constData());
        // Both tobbles of the set, in the four variants the sharing services send.
        QVERIFY2(out.endsWith("8 downloaded, 0 already local, 0 failed\n"), out.constData());
        // The app stores the variant under its own folder naming (webp-alpha-400x400), yet the
        // bytes must equal the served file.
        QCOMPARE(read(home.filePath(u"zibbit/assets-app/webp-alpha-400x400/love-kiss.webp"_qs)),
            read(tree(u"webp/400x400-alpha"_qs, u"love-kiss"_qs, u"webp"_qs)));
    }

    // A tree still being drawn: a file the app asks for before its turn is drawn then, with the bytes
    // the whole drawing gives it.
    void aFileNotDrawnYetIsDrawnWhenAskedFor_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("variant");
        QTest::newRow("grid animation") << u"webp,200x200,matted"_qs << u"webp-matted-200x200"_qs
                                        << u"webp/200x200-matted"_qs;
        QTest::newRow("video, from ffmpeg")
            << u"mp4,facebook,matted"_qs << u"mp4-matted-facebook"_qs << u"mp4/facebook-matted"_qs;
    }

    void aFileNotDrawnYetIsDrawnWhenAskedFor()
    {
        QFETCH(QString, config);
        QFETCH(QString, folder);
        QFETCH(QString, variant);
        const QTemporaryDir drawing;
        // Given the generator, the server draws into the empty directory when a file is requested
        // rather than serving a finished tree.
        const LocalAssetServer server(drawing.path(), QStringLiteral(TOBBLEGEN));
        QVERIFY(server.isStarted());
        const QTemporaryDir home;
        const auto prefetch = server.prefetch(home.path(), {u"--set"_qs, u"1"_qs, u"--config"_qs, config});
        QVERIFY2(prefetch.status == 0, QByteArray(prefetch.out + prefetch.err).constData());
        // With one --config, the two tobbles of set 1 give two downloads.
        QVERIFY2(prefetch.out.endsWith("2 downloaded, 0 already local, 0 failed\n"), prefetch.out.constData());
        // The extension is the variant's first section, so "mp4/facebook-matted" gives "mp4".
        const QString extension = variant.section(u'/', 0, 0);
        const QString downloaded = home.filePath(u"zibbit/assets-app/"_qs + folder + u"/love-kiss." + extension);
        // Compares against the batch drawing in m_first, so drawing on demand must give the same
        // bytes.
        QCOMPARE(read(downloaded), read(tree(variant, u"love-kiss"_qs, extension)));
    }

    // Nothing is drawn for an address that names no tobble or no variant; the reason comes back.
    void anAddressTheGeneratorHasNothingForIsNotFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such tobble") << u"assets/webp/200x200-matted/nobody-at-all.webp"_qs << u"--only"_qs;
        // Each reason is text that must appear in the response body.
        QTest::newRow("no such variant") << u"assets/gif/200x200-alpha/love-kiss.gif"_qs << u"--variant"_qs;
        QTest::newRow("not an asset address")
            << u"assets/webp/200x200-matted/../../latest.json"_qs << u"not an asset address"_qs;
        QTest::newRow("extension of another type")
            << u"assets/webp/200x200-matted/love-kiss.gif"_qs << u"not an asset address"_qs;
    }

    void anAddressTheGeneratorHasNothingForIsNotFound()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QTemporaryDir drawing;
        const LocalAssetServer server(drawing.path(), QStringLiteral(TOBBLEGEN));
        QVERIFY(server.isStarted());
        QProcess curl;
        curl.start(u"curl"_qs,
            {u"--silent"_qs, u"--path-as-is"_qs, u"--cacert"_qs, server.caFile(), u"--write-out"_qs,
                u"\n%{http_code}"_qs, server.address(path)});
        QVERIFY(curl.waitForFinished(60000));
        const QString answer = QString::fromUtf8(curl.readAllStandardOutput());
        // The last line of output is the status code added by --write-out.
        QCOMPARE(answer.section(u'\n', -1), u"404"_qs);
        QVERIFY2(answer.contains(reason), qPrintable(answer));
        // Nothing, not even a directory, may be written for a refused address.
        QVERIFY(QDir(drawing.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // The markers of a whole tree go before anything is drawn, so a drawing stopped half-way leaves
    // a tree that the next start draws again rather than serves as whole.
    void anInterruptedDrawingNeverPassesForAWholeTree()
    {
        const QTemporaryDir drawing;
        QProcess fingerprint;
        // The fingerprint output is written as both markers, so the directory first looks like a
        // whole tree.
        fingerprint.start(QStringLiteral(TOBBLEGEN), {u"--fingerprint"_qs});
        QVERIFY(fingerprint.waitForFinished(30000));
        const QByteArray whole = fingerprint.readAllStandardOutput();
        for (const QString& marker : {u".complete"_qs, u".first-screens"_qs}) {
            QFile file(drawing.filePath(marker));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(whole) == whole.size());
        }
        QProcess generator;
        // One job draws slowly enough that the kill below lands before the drawing finishes.
        generator.start(QStringLiteral(TOBBLEGEN), {u"--assets"_qs, drawing.path(), u"--jobs"_qs, u"1"_qs});
        const QString firstFiles = drawing.filePath(u"assets/webp/200x200-matted"_qs);
        // Waits up to 60 seconds for the first variant directory, proving drawing has begun, then
        // kills the generator.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(firstFiles).exists(), 60000);
        generator.kill();
        QVERIFY(generator.waitForFinished(30000));
        QVERIFY(!QFile::exists(drawing.filePath(u".complete"_qs)));
        QVERIFY(!QFile::exists(drawing.filePath(u".first-screens"_qs)));
    }

    // Stored favorites and downloaded files are found by name: the tobbles that were there before the
    // light and dark tones keep every byte of their matted files (the data file says why only those).
    void theEarlierTobblesKeepTheirBytes()
    {
        QFile list(QStringLiteral(TEST_DATA_DIR "/existing-tobble-digests.sha256"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        const auto drawn = digests(m_first.path());
        int checked = 0;
        while (!list.atEnd()) {
            // Lines are trimmed and those starting with '#' are skipped. The digest is the first
            // space-separated field and the path the last, as in sha256sum output.
            const QString line = QString::fromLatin1(list.readLine()).trimmed();
            if (line.startsWith(u'#'))
                continue;
            const QString digest = line.section(u' ', 0, 0);
            const QString file = u'/' + line.section(u' ', -1);
            QVERIFY2(drawn.contains(file), qPrintable(file));
            // toHex gives lowercase hex, so the stored digests must be lowercase too.
            QVERIFY2(drawn.value(file).toHex() == digest.toLatin1(), qPrintable(file));
            ++checked;
        }
        // The list must hold exactly 25 entries besides its comments.
        QCOMPARE(checked, 5 * 5);
    }

    void generatingAgainGivesTheSameBytes()
    {
        // One tobble is enough to show it; the bundle part is whole both times.
        QVERIFY(
            generate(m_second.filePath(u"bundle"_qs), m_second.filePath(u"tree"_qs), {u"happy-laugh-tears-brown"_qs}));
        // first covers the whole subset, so it holds more files than second; only second's keys
        // are checked.
        const auto first = digests(m_first.path());
        const auto second = digests(m_second.path());
        // The tree of one tobble, every placeholder, the catalog and the search's synonyms.
        QCOMPARE(second.size(), 7 + 420 + 1 + 1);
        for (const QString& file : second.keys())
            QVERIFY2(first.value(file) == second.value(file), qPrintable(file));
    }
};

// Runs the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
