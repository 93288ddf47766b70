/*
 * Checks the SharingService table row by row: each listed service's enum value, its position in
 * SharingServices::allCases, its two-line title and the reverse lookup from it, its icon name, its
 * asset configuration and its URL schemes. Further slots pin the size of the whole table, the
 * exact-match rules of the title lookup, and the length and some fixed positions of the excluded
 * activity list.
 */
#include "sharing/SharingService.h"

#include <QTest>

using F = AssetConfig::Filetype;
using S = AssetConfig::Size;
using T = AssetConfig::Type;

class TestSharingService : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a service with its expected index and attributes, and a service with no URL
    // schemes expects an empty list. The gif and video configs are shared by several rows, so
    // changing one alters every row that uses it.
    void cases_data()
    {
        QTest::addColumn<SharingService>("service");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<AssetConfig>("config");
        QTest::addColumn<QStringList>("schemes");
        const AssetConfig gif {F::GIF, S::facebook, T::matted};
        const AssetConfig video {F::MP4, S::facebook, T::matted};
        QTest::newRow("copyGif") << SharingService::copyGif << 0 << u"Copy\nGif"_qs << u"share-icon-copy-gif"_qs << gif
                                 << QStringList();
        QTest::newRow("downloadVideo") << SharingService::downloadVideo << 3 << u"Download\nVideo"_qs
                                       << u"share-icon-download-video"_qs << video << QStringList();
        QTest::newRow("ios") << SharingService::ios << 4 << u"Share\n"_qs << u"share-icon-default-ios-share"_qs << gif
                             << QStringList();
        QTest::newRow("snapchat") << SharingService::snapchat << 5 << u"Snapchat\n"_qs << u"share-icon-snapchat"_qs
                                  << AssetConfig {F::WEBP, S::large, T::alpha}
                                  << QStringList {u"snssdk1180"_qs, u"snssdk1233"_qs, u"snapchat"_qs};
        QTest::newRow("instagram") << SharingService::instagram << 9 << u"Instagram\n"_qs << u"share-icon-instagram"_qs
                                   << video << QStringList {u"instagram"_qs};
        QTest::newRow("twitter") << SharingService::twitter << 12 << u"Twitter\n"_qs << u"share-icon-twitter"_qs
                                 << AssetConfig {F::GIF, S::large, T::matted} << QStringList();
        QTest::newRow("tiktok") << SharingService::tiktok << 13 << u"TikTok\n"_qs << u"share-icon-tiktok"_qs
                                << AssetConfig {F::MP4, S::vertical, T::matted}
                                << QStringList {u"tiktoksharesdk"_qs, u"tiktok"_qs};
    }

    void cases()
    {
        QFETCH(SharingService, service);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(AssetConfig, config);
        QFETCH(QStringList, schemes);
        // The enum's integer value must equal its position in allCases, so reordering either the
        // enum or the list breaks both comparisons.
        QCOMPARE(static_cast<int>(service), index);
        QCOMPARE(SharingServices::allCases[index], service);
        QCOMPARE(SharingServices::rawValue(service), title);
        // Title lookup must round-trip: the title from rawValue, newline included, maps back to
        // the same service.
        QCOMPARE(SharingServices::fromRawValue(title), service);
        QCOMPARE(SharingServices::iconName(service), icon);
        QCOMPARE(SharingServices::assetConfig(service), config);
        QCOMPARE(SharingServices::urlSchemes(service), schemes);
    }

    void everyTitleTakesTwoLines()
    {
        // Fourteen services in all, and each title has exactly one newline, so a one-word title
        // such as Share ends in an empty second line.
        QCOMPARE(SharingServices::allCases.size(), 14U);
        for (SharingService service : SharingServices::allCases)
            QCOMPARE(SharingServices::rawValue(service).count(u'\n'), 1);
        // Only the facebook row's schemes are checked here, by their count and by which one comes
        // first.
        QCOMPARE(SharingServices::urlSchemes(SharingService::facebook).size(), 15);
        QCOMPARE(SharingServices::urlSchemes(SharingService::facebook).front(), u"fbapi"_qs);
    }

    void onlyTheExactTitlesMakeAService()
    {
        QCOMPARE(SharingServices::fromRawValue(u"Facebook\n"_qs), SharingService::facebook);
        // Lookup is exact: a missing trailing newline, a lower-case first letter or an empty
        // string each give an empty result.
        QVERIFY(!SharingServices::fromRawValue(u"Facebook"_qs));
        QVERIFY(!SharingServices::fromRawValue(u"facebook\n"_qs));
        QVERIFY(!SharingServices::fromRawValue(QString()));
    }

    void excludedActivities()
    {
        const QStringList excluded = SharingServices::excludedActivityTypes();
        // Entries two to four are checked by index, so inserting an entry before them shifts what
        // these lines compare.
        QCOMPARE(excluded.size(), 12);
        QCOMPARE(excluded[2], u"pinterest.ActionExtension"_qs);
        QCOMPARE(excluded[3], u"com.apple.mobilenotes.SharingExtension"_qs);
        QCOMPARE(excluded[4], u"com.apple.reminders.sharingextension"_qs);
    }
};

QTEST_GUILESS_MAIN(TestSharingService)
#include "tst_sharingservice.moc"
