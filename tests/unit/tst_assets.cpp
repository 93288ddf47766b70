#include "core/Asset.h"
#include "core/AssetServerConfig.h"
#include "core/StorageFolders.h"
#include "support/RecordingLogSink.h"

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

    static void put(const QString& folder, const QString& name, const QByteArray& bytes = "bytes")
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString bundleFolder(const AssetConfig& config) const
    {
        return m_bundle.filePath(u"assets-app/" % config.folderName());
    }

private slots:
    void initTestCase()
    {
        qputenv("ZIBBIT_BUNDLE_DIR", m_bundle.path().toUtf8());
        qputenv("TMPDIR", m_temp.path().toUtf8());
        qputenv("ZIBBIT_ASSET_HOST", "localhost:8443");
    }

    void rawValuesInCaseOrder()
    {
        QStringList filetypes, sizes, types;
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
        QVERIFY(!sizeFromRawValue(u"1000x1000"_qs));
        QVERIFY(!filetypeFromRawValue(u"GIF"_qs));
        QVERIFY(!typeFromRawValue(QString()));
    }

    void namesAndAddresses_data()
    {
        QTest::addColumn<AssetConfig>("config");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("remoteFolder");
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
        QCOMPARE(config.remoteFolderURL(), u"https://tobbles.localhost:8443/assets/" % remoteFolder);
    }

    void codedForms()
    {
        const AssetConfig config {F::GIF, S::large, T::alpha};
        QCOMPARE(nlohmann::ordered_json(config).dump(),
            std::string(R"({"filetype":"gif","size":"400x400","type":"alpha"})"));
        QCOMPARE(nlohmann::ordered_json(config).get<AssetConfig>(), config);
        const Asset asset(u"x"_qs, config);
        const std::string coded = nlohmann::ordered_json(asset).dump();
        QVERIFY(coded.starts_with(R"({"id":")"));
        QVERIFY(coded.ends_with(R"(","name":"x","config":{"filetype":"gif","size":"400x400","type":"alpha"}})"));
    }

    void assetNamesAndAddresses()
    {
        const Asset video(u"x"_qs, AssetConfig {F::MP4, S::facebook, T::matted});
        QCOMPARE(video.filename(), u"x.mp4"_qs);
        QCOMPARE(video.remoteURL(), u"https://tobbles.localhost:8443/assets/mp4/facebook-matted/x.mp4"_qs);
        const Asset spaced(u"a b#c"_qs, gridAnimationConfig);
        QVERIFY(spaced.remoteURL().endsWith(u"/a%20b%23c.webp"_qs));
        QVERIFY(Asset(u"x"_qs, placeholderImageConfig).id != Asset(u"x"_qs, placeholderImageConfig).id);
    }

    void bundleCopyComesFirst()
    {
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        const Asset asset(u"both"_qs, config);
        put(bundleFolder(config), asset.filename(), "bundle");
        put(*config.assetFolder(), asset.filename(), "installed");
        QCOMPARE(asset.localFile(), bundleFolder(config) + u'/' + asset.filename());
        QCOMPARE(asset.data(), QByteArray("bundle"));
    }

    void installedThenTemporaryCopies()
    {
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        const Asset installed(u"installed-only"_qs, config);
        put(*config.assetFolder(), installed.filename(), "installed");
        QCOMPARE(installed.data(), QByteArray("installed"));
        const Asset temporary(u"temp-only"_qs, config);
        put(*config.tempFolder(), temporary.filename(), "temp");
        QCOMPARE(temporary.data(), QByteArray("temp"));
        QVERIFY(config.tempFolder()->startsWith(m_temp.path()));
    }

    void noLocalCopyLogsEachStep()
    {
        ScopedLogRecorder log;
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        const Asset asset(u"nowhere"_qs, config);
        QVERIFY(!asset.data());
        const QStringList messages = log.messages();
        QCOMPARE(messages.filter(u"bundleFolder:"_qs).size(), 1);
        QCOMPARE(messages.filter(u"installationFolder:"_qs).size(), 1);
        QCOMPARE(messages.filter(u"tempFolder:"_qs).size(), 1);
        QCOMPARE(messages.filter(u"filename:nowhere.gif"_qs).size(), 3);
        QCOMPARE(messages.filter(u"missing"_qs),
            (QStringList {u"bundleFile missing, try installedFile"_qs, u"installedFile missing, try tempFile"_qs,
                u"tempFile missing! no local files found"_qs}));
        QCOMPARE(messages.last(), u"can't resolve path for localFile is nil"_qs);
    }

    void aVariantMissingFromTheBundleIsNotAFileError()
    {
        ScopedLogRecorder log;
        const Asset asset(u"x"_qs, AssetConfig {F::PNG, S::square, T::alpha});
        QVERIFY(!asset.bundleFile());
        QVERIFY(log.messages().filter(u"bundleFolder:"_qs).isEmpty());
    }

    void hostileNamesNeverReachTheFileSystem()
    {
        const AssetConfig config {F::GIF, S::facebook, T::matted};
        put(*config.assetFolder() + u"../", u"escape.gif"_qs, "outside");
        const Asset hostile(u"../escape"_qs, config);
        QVERIFY(!hostile.installedFile());
        QVERIFY(!hostile.localFile());
    }

    void imageDecodesTheLocalCopy()
    {
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const Asset asset(u"still"_qs, placeholderImageConfig);
        QDir().mkpath(*placeholderImageConfig.assetFolder());
        QVERIFY(picture.save(*placeholderImageConfig.assetFolder() + asset.filename()));
        const auto image = asset.image();
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(30, 20));
        QVERIFY(!Asset(u"absent"_qs, placeholderImageConfig).image());
        put(*placeholderImageConfig.assetFolder(), u"broken.png"_qs, "not a png");
        QVERIFY(!Asset(u"broken"_qs, placeholderImageConfig).image());
    }
};

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
