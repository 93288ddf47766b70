/*
 * Exercises the asset layer: AssetConfig's enums with their raw values, JSON form, folder names
 * and remote URLs; Asset's search for a local copy in the bundle, installed and temporary folders
 * in that order; the byte checks AssetBytes makes on a download; the name-length limit; and image
 * decoding. initTestCase points the bundle directory, TMPDIR and the asset host at temporary
 * folders and localhost through environment variables, so every path and URL the tests compare is
 * built from them. The two QTemporaryDir members last as long as the test object, so files one
 * test writes stay present for the tests after it.
 */
#include "core/Asset.h"
#include "core/AssetBytes.h"
#include "core/AssetDownloader.h"
#include "core/AssetServerConfig.h"
#include "core/FileTypeTable.h"
#include "core/StorageFolders.h"
#include "platform/Platform.h"
#include "support/MediaFixtures.h"
#include "support/MemoryImageLoader.h"
#include "support/RecordingLogSink.h"
#include "support/WebPFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using F = AssetConfig::Filetype;
using S = AssetConfig::Size;
using T = AssetConfig::Type;

class TestAssets : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_bundle;
    QTemporaryDir m_temp;

    // Creates the folder path first so a nested asset folder need not exist. A failed open makes
    // QVERIFY return from this helper and mark the test failed, and the write is skipped.
    static void put(const QString& folder, const QString& name, const QByteArray& bytes = "bytes")
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Mirrors the bundle layout Asset searches: "assets-app/<folderName>" under the bundle
    // directory, as bundleCopyComesFirst confirms through localFile.
    QString bundleFolder(const AssetConfig& config) const
    {
        return m_bundle.filePath(u"assets-app/" % config.folderName());
    }

private slots:
    void initTestCase()
    {
        // These are set before any test builds a config or asset, so every folder and URL below
        // comes from them.
        qputenv("ZIBBIT_BUNDLE_DIR", m_bundle.path().toUtf8());
        qputenv("TMPDIR", m_temp.path().toUtf8());
        qputenv("ZIBBIT_ASSET_HOST", "localhost:8443");
    }

    // The all* arrays list each enum's cases in declaration order, and the expected lists fix both
    // the order and the spelling of each raw value.
    void rawValuesInCaseOrder()
    {
        QStringList filetypes;
        QStringList sizes;
        QStringList types;
        for (auto value : AssetConfig::allFiletypes)
            filetypes.append(rawValue(value));
        for (auto value : AssetConfig::allSizes)
            sizes.append(rawValue(value));
        for (auto value : AssetConfig::allTypes)
            types.append(rawValue(value));
        QCOMPARE(filetypes, (QStringList {u"gif"_qs, u"png"_qs, u"mp4"_qs, u"webp"_qs}));
        QCOMPARE(sizes,
            (QStringList {u"200x200"_qs, u"300x300"_qs, u"400x400"_qs, u"square"_qs, u"letterbox"_qs, u"vertical"_qs,
                u"facebook"_qs}));
        QCOMPARE(types, (QStringList {u"alpha"_qs, u"matted"_qs, u"placeholder"_qs}));
        QCOMPARE(sizeFromRawValue(u"facebook"_qs), S::facebook);
        // Parsing goes back only from the exact raw values: an unknown size, the upper-case "GIF"
        // and an empty string all give an empty optional.
        QVERIFY(!sizeFromRawValue(u"1000x1000"_qs));
        QVERIFY(!filetypeFromRawValue(u"GIF"_qs));
        QVERIFY(!typeFromRawValue(QString()));
    }

    // Every row of the file type table, as the functions that read it see it.
    void everyFileTypeRowIsReadBack_data()
    {
        QTest::addColumn<F>("filetype");
        // Each table row becomes one data row, named by its extension.
        for (const auto& row : FileTypeTable::rows)
            QTest::newRow(row.extension.data()) << row.filetype;
    }

    void everyFileTypeRowIsReadBack()
    {
        QFETCH(F, filetype);
        // The row lookup, raw value, MIME type and size ceiling must all agree with the table
        // entry for the same filetype.
        const FileTypeTable::Row& row = FileTypeTable::row(filetype);
        QCOMPARE(row.filetype, filetype);
        QCOMPARE(rawValue(filetype), FileTypeTable::latin1(row.extension));
        QCOMPARE(filetypeFromRawValue(rawValue(filetype)), std::optional(filetype));
        QCOMPARE(mimeType(filetype), QByteArray(row.mimeType.data(), qsizetype(row.mimeType.size())));
        QCOMPARE(AssetSizeCeilings().of(filetype), row.sizeCeiling);
        // A whole fixture file of this type must start the way its row says and pass its own
        // check.
        const QByteArray file = MediaFixtures::wholeFile(filetype);
        QVERIFY(FileTypeTable::startsAs(row, file));
        QVERIFY(AssetBytes::check(filetype, file));
        // Every other type must refuse the same bytes with otherType, so no two rows accept each
        // other's files.
        for (const auto& other : FileTypeTable::rows) {
            if (other.filetype == filetype)
                continue;
            const auto taken = AssetBytes::check(other.filetype, file);
            QVERIFY2(!taken, other.extension.data());
            QCOMPARE(taken.error().code, AssetBytes::Error::Code::otherType);
        }
    }

    void namesAndAddresses_data()
    {
        QTest::addColumn<AssetConfig>("config");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("remoteFolder");
        // For the placeholder, the local folder name drops the size while the remote folder still
        // carries "300x300".
        QTest::newRow("placeholder leaves out the size locally only")
            << placeholderImageConfig << u"png-placeholder"_qs << u"png/300x300-placeholder/"_qs;
        QTest::newRow("gif large alpha") << AssetConfig {F::GIF, S::large, T::alpha} << u"gif-alpha-400x400"_qs
                                         << u"gif/400x400-alpha/"_qs;
        QTest::newRow("grid animation") << gridAnimationConfig << u"webp-matted-200x200"_qs
                                        << u"webp/200x200-matted/"_qs;
        QTest::newRow("vertical video") << AssetConfig {F::MP4, S::vertical, T::matted} << u"mp4-matted-vertical"_qs
                                        << u"mp4/vertical-matted/"_qs;
    }

    void namesAndAddresses()
    {
        QFETCH(AssetConfig, config);
        QFETCH(QString, folderName);
        QFETCH(QString, remoteFolder);
        QCOMPARE(config.folderName(), folderName);
        // The host comes from ZIBBIT_ASSET_HOST as set in initTestCase and is prefixed with
        // "tobbles.". The folder follows "/assets/" as "<filetype>/<size>-<type>/".
        QCOMPARE(config.remoteFolderURL(), u"https://tobbles.localhost:8443/assets/" % remoteFolder);
    }

    void codedForms()
    {
        const AssetConfig config {F::GIF, S::large, T::alpha};
        // ordered_json keeps keys in insertion order, so the dump can be compared as an exact
        // string. The get<> round trip must give back an equal config.
        QCOMPARE(nlohmann::ordered_json(config).dump(),
            std::string(R"({"filetype":"gif","size":"400x400","type":"alpha"})"));
        QCOMPARE(nlohmann::ordered_json(config).get<AssetConfig>(), config);
        const Asset asset(u"x"_qs, config);
        const std::string coded = nlohmann::ordered_json(asset).dump();
        // Each Asset gets a generated id (assetNamesAndAddresses shows two differ), so only the
        // text before and after it is compared.
        QVERIFY(coded.starts_with(R"({"id":")"));
        QVERIFY(coded.ends_with(R"(","name":"x","config":{"filetype":"gif","size":"400x400","type":"alpha"}})"));
    }

    void assetNamesAndAddresses()
    {
        const Asset video(u"x"_qs, AssetConfig {F::MP4, S::facebook, T::matted});
        QCOMPARE(video.filename(), u"x.mp4"_qs);
        QCOMPARE(video.remoteURL(), u"https://tobbles.localhost:8443/assets/mp4/facebook-matted/x.mp4"_qs);
        const Asset spaced(u"a b#c"_qs, gridAnimationConfig);
        // The name is percent-encoded in the URL: "a b#c" becomes "a%20b%23c", and the ".webp"
        // extension comes from the grid animation config.
        QVERIFY(spaced.remoteURL().endsWith(u"/a%20b%23c.webp"_qs));
        QVERIFY(Asset(u"x"_qs, placeholderImageConfig).id != Asset(u"x"_qs, placeholderImageConfig).id);
    }

    void bundleCopyComesFirst()
    {
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        const Asset asset(u"both"_qs, config);
        // The same file name with different contents in the bundle and installed folders shows
        // which copy the lookup takes.
        put(bundleFolder(config), asset.filename(), "bundle");
        put(*config.assetFolder(), asset.filename(), "installed");
        QCOMPARE(asset.localFile(), bundleFolder(config) + u'/' + asset.filename());
        // Both localFile and data resolve to the bundle copy.
        QCOMPARE(asset.data(), QByteArray("bundle"));
    }

    void installedThenTemporaryCopies()
    {
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        const Asset installed(u"installed-only"_qs, config);
        put(*config.assetFolder(), installed.filename(), "installed");
        // With no bundle copy the installed folder is used, and with neither the temporary folder
        // is used.
        QCOMPARE(installed.data(), QByteArray("installed"));
        const Asset temporary(u"temp-only"_qs, config);
        put(*config.tempFolder(), temporary.filename(), "temp");
        QCOMPARE(temporary.data(), QByteArray("temp"));
        // The temporary folder sits under TMPDIR, which initTestCase pointed at m_temp.
        QVERIFY(config.tempFolder()->startsWith(m_temp.path()));
    }

    void noLocalCopyLogsEachStep()
    {
        // The recorder is in place before the lookup, so it captures each message the failed
        // search writes.
        ScopedLogRecorder log;
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        const Asset asset(u"nowhere"_qs, config);
        QVERIFY(!asset.data());
        const QStringList messages = log.messages();
        QCOMPARE(messages.filter(u"bundleFolder:"_qs).size(), 1);
        QCOMPARE(messages.filter(u"installationFolder:"_qs).size(), 1);
        QCOMPARE(messages.filter(u"tempFolder:"_qs).size(), 1);
        // The file name is logged once for each of the three folders tried.
        QCOMPARE(messages.filter(u"filename:nowhere.gif"_qs).size(), 3);
        QCOMPARE(messages.filter(u"missing"_qs),
            (QStringList {u"bundleFile missing, try installedFile"_qs, u"installedFile missing, try tempFile"_qs,
                u"tempFile missing! no local files found"_qs}));
        // The last message states that no local path could be found.
        QCOMPARE(messages.last(), u"can't resolve path for localFile is nil"_qs);
    }

    void aVariantMissingFromTheBundleIsNotAFileError()
    {
        ScopedLogRecorder log;
        const Asset asset(u"x"_qs, AssetConfig {F::PNG, S::square, T::alpha});
        // This variant is not searched for in the bundle at all, so no bundleFolder line is logged
        // and no missing-file error arises.
        QVERIFY(!asset.bundleFile());
        QVERIFY(log.messages().filter(u"bundleFolder:"_qs).isEmpty());
    }

    void hostileNamesNeverReachTheFileSystem()
    {
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        // The file is placed one level above the asset folder, where "../escape" would land if the
        // name were joined into a path.
        put(*config.assetFolder() + u"../", u"escape.gif"_qs, "outside");
        const Asset hostile(u"../escape"_qs, config);
        // Both lookups return nothing for a name that climbs out of the folder, even though a file
        // exists where it would lead.
        QVERIFY(!hostile.installedFile());
        QVERIFY(!hostile.localFile());
    }

    // The checks a download passes before it lands: the type's signature, and a container that
    // ends exactly where the bytes do.
    void onlyWholeFilesOfTheirTypePass_data()
    {
        QTest::addColumn<F>("filetype");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QString whole;
        // Messages spell WebP in mixed case and every other type as its upper-cased raw value, for
        // example "gif" gives "GIF".
        const auto typeName = [](F type) -> QString { return type == F::WEBP ? u"WebP"_qs : rawValue(type).toUpper(); };
        const auto cut = [&](F type) -> QString {
            return u"The "_qs + typeName(type) + u" file arrived incomplete: it ends before its own structure does.";
        };
        for (const F type : AssetConfig::allFiletypes) {
            // Each type gets three rows from one fixture: the whole file, the file one byte short,
            // and the file with one byte more.
            const QByteArray file = MediaFixtures::wholeFile(type, "tobble");
            const QByteArray name = rawValue(type).toLatin1();
            QTest::addRow("%s whole", name.constData()) << type << file << whole;
            // Dropping the last byte must be reported as incomplete, not as damaged or of another
            // type.
            QTest::addRow("%s one byte short", name.constData()) << type << file.chopped(1) << cut(type);
            // A stray byte after an MP4's last box is the start of a box that never came.
            QTest::addRow("%s one byte more", name.constData())
                << type << QByteArray(file + '\0')
                << (type == F::MP4 ? cut(type)
                                   : u"The "_qs + typeName(type) + u" file has unexpected bytes after its end.");
        }
        // "a;b" puts a ';' inside a data block, and the file is cut right after that first ';'. A
        // checker that took any ';' for the GIF trailer would accept this truncated file.
        const QByteArray gif = MediaFixtures::wholeFile(F::GIF, "a;b");
        QTest::newRow("GIF cut right after a trailer byte inside a block")
            << F::GIF << gif.left(gif.indexOf(';') + 1) << cut(F::GIF);
        // An inserted byte that is not a known block introducer gives "damaged", not the
        // incomplete or wrong-type message.
        QTest::newRow("GIF with an unknown block")
            << F::GIF << QByteArray(MediaFixtures::wholeFile(F::GIF)).insert(19, '\x99')
            << u"The GIF file is damaged."_qs;
        // Replacing the six-byte header with "GIF87a" must still pass, so both GIF versions are
        // accepted.
        QTest::newRow("GIF87a") << F::GIF << QByteArray(MediaFixtures::wholeFile(F::GIF)).replace(0, 6, "GIF87a")
                                << whole;
        // An empty body fails the signature test, so it reads as not being a GIF at all.
        QTest::newRow("empty body") << F::GIF << QByteArray() << u"The server's answer is not a GIF file."_qs;
        const QByteArray png = MediaFixtures::wholeFile(F::PNG);
        // A PNG chunk's four-byte length comes before its type, so cutting four bytes before
        // "IEND" removes the whole end chunk.
        QTest::newRow("PNG without its end chunk") << F::PNG << png.left(png.indexOf("IEND") - 4) << cut(F::PNG);
        // The length is passed explicitly because the literal holds zero bytes that would
        // otherwise end it early.
        const QByteArray ftyp("\x00\x00\x00\x10"
                              "ftypisom\x00\x00\x02\x00",
            16);
        // A box size of zero means the box runs to the end of the file, so this file counts as
        // whole.
        QTest::newRow("MP4 whose last box runs to the end") << F::MP4
                                                            << ftyp
                + QByteArray("\x00\x00\x00\x00"
                             "mdat"
                             "frames",
                    14) << whole;
        // The 64-bit size 0x12 is 18 bytes: the 16-byte header plus "ab", so the box ends exactly
        // where the bytes do.
        QTest::newRow("MP4 with a 64-bit box size") << F::MP4
                                                    << ftyp
                + QByteArray("\x00\x00\x00\x01"
                             "mdat"
                             "\x00\x00\x00\x00\x00\x00\x00\x12"
                             "ab",
                    18) << whole;
        // A size of 4 is smaller than the box's own 8-byte header, which makes the file damaged
        // rather than incomplete.
        QTest::newRow("MP4 box smaller than its header") << F::MP4
                                                         << ftyp
                + QByteArray("\x00\x00\x00\x04"
                             "mdat",
                    8) << u"The MP4 file is damaged."_qs;
        QTest::newRow("HTML for an MP4") << F::MP4 << QByteArray("<html><body>nothing here</body></html>")
                                         << u"The server's answer is not an MP4 file."_qs;
        // A RIFF container whose form is not WebP fails as another type, not as a cut or damaged
        // WebP.
        QTest::newRow("RIFF that is not WebP")
            << F::WEBP << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12) << u"The server's answer is not a WebP file."_qs;
    }

    void onlyWholeFilesOfTheirTypePass()
    {
        QFETCH(F, filetype);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const auto checked = AssetBytes::check(filetype, bytes);
        // An empty problem means the check must succeed. Otherwise its message must match word for
        // word.
        QCOMPARE(checked ? QString() : checked.error().message, problem);
    }

    // One limit for a tobble's name: with its longest extension (".webp") it is one plain file name.
    void namesFitWithEveryExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << u"love-kiss"_qs << true;
        // 195 bytes plus ".webp" makes 200, which passes; 196 makes 201, which fails.
        QTest::newRow("195 bytes, 200 with .webp") << QString(195, u'x') << true;
        QTest::newRow("196 bytes, 201 with .webp") << QString(196, u'x') << false;
        QTest::newRow("200 bytes") << QString(200, u'x') << false;
        // Each é is two bytes in UTF-8, so 98 of them are 196 bytes. The limit counts bytes, not
        // characters.
        QTest::newRow("multibyte over the limit with .webp") << QString(98, QChar(0x00e9)) << false; // 196 bytes
        QTest::newRow("dot") << u"."_qs << false;
        QTest::newRow("dot dot") << u".."_qs << false;
        QTest::newRow("a path out of the folder") << u"../../../escaped"_qs << false;
        // A control character (escape here) makes a name not plain at any length.
        QTest::newRow("control character") << u"a\u001bb"_qs << false;
    }

    void namesFitWithEveryExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(Asset::isPlainName(name), plain);
    }

    void imageDecodesTheLocalCopy()
    {
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const Asset asset(u"still"_qs, placeholderImageConfig);
        QDir().mkpath(*placeholderImageConfig.assetFolder());
        // The placeholder config is PNG, so the asset file ends in ".png" and QImage::save writes
        // that format from the suffix.
        QVERIFY(picture.save(*placeholderImageConfig.assetFolder() + asset.filename()));
        const auto image = asset.image();
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(30, 20));
        // A missing file and a file that does not decode both give an empty result rather than an
        // error image.
        QVERIFY(!Asset(u"absent"_qs, placeholderImageConfig).image());
        put(*placeholderImageConfig.assetFolder(), u"broken.png"_qs, "not a png");
        QVERIFY(!Asset(u"broken"_qs, placeholderImageConfig).image());
    }

    // Twenty frames of 720 × 1280 are more than decoding the whole loop may hold; the first frame
    // alone is all the picture needs.
    void imageIsTheFirstFrameOfALongLoop()
    {
        MemoryImageLoader loader({});
        // The loader stays installed while `installed` lives, for the rest of this test.
        const auto installed = Platform::install(loader);
        const AssetConfig config {F::WEBP, S::large, T::alpha};
        const Asset asset(u"long"_qs, config);
        // The file holds 20 frames of 720 × 1280. The picture must still come back with the first
        // frame's size.
        put(*config.assetFolder(), asset.filename(), sparseWebP({720, 1280}, 20));
        const auto image = asset.image();
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(720, 1280));
    }
};

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
