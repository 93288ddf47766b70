#include "publish/BucketAddress.h"
#include "publish/BucketListing.h"
#include "publish/UploadPlanner.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The parts of tools/publish that decide what is sent where: request targets in the canonical
// form that libcurl signs as they are, the listing's pages, and the choice of what to upload.
class TestPublishParts : public QObject
{
    Q_OBJECT

    static BucketAddress bucket(const QString& destination)
    {
        // The endpoint is fixed and valid in every test, so the result is dereferenced directly.
        return *BucketAddress::make(u"https://s3.example.com:9000/"_s, destination);
    }

private slots:
    void objectAddresses_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QByteArray>("url");
        const QString gif = u"assets/gif/facebook-matted/love-kiss.gif"_s;
        // The bucket becomes the first path segment, and the object key follows it.
        QTest::newRow("no prefix")
            << u"s3://tobbles"_s << gif
            << QByteArray("https://s3.example.com:9000/tobbles/assets/gif/facebook-matted/love-kiss.gif");
        // The prefix yields the same URL with or without a trailing slash.
        QTest::newRow("prefix with a slash")
            << u"s3://tobbles/site/v1/"_s << gif
            << QByteArray("https://s3.example.com:9000/tobbles/site/v1/" + gif.toUtf8());
        QTest::newRow("prefix without") << u"s3://tobbles/site/v1"_s << gif
                                        << QByteArray("https://s3.example.com:9000/tobbles/site/v1/" + gif.toUtf8());
        // Unreserved characters stay, everything else is encoded once, in upper-case hex.
        QTest::newRow("odd characters")
            << u"s3://tobbles/a b+c~d=é"_s << u"assets/x%y.gif"_s
            << QByteArray("https://s3.example.com:9000/tobbles/a%20b%2Bc~d%3D%C3%A9/assets/x%25y.gif");
    }

    void objectAddresses()
    {
        QFETCH(QString, destination);
        QFETCH(QString, relativePath);
        QFETCH(QByteArray, url);
        const BucketAddress address = bucket(destination);
        QCOMPARE(address.objectUrl(address.key(relativePath)), url);
    }

    // Parameters sorted by name and their values encoded whole, '/', '+' and '=' included.
    void listingAddressesAreCanonical()
    {
        const BucketAddress address = bucket(u"s3://tobbles/site"_s);
        // An empty token leaves out continuation-token. When present, it sorts before list-type
        // and prefix.
        QCOMPARE(address.listUrl(u"site/assets/"_s, QString()),
            QByteArray("https://s3.example.com:9000/tobbles?list-type=2&prefix=site%2Fassets%2F"));
        QCOMPARE(address.listUrl(u"site/assets/"_s, u"1bu+KX/Gp=="_s),
            QByteArray("https://s3.example.com:9000/tobbles?continuation-token=1bu%2BKX%2FGp%3D%3D&list-type=2&prefix="
                       "site%2Fassets%2F"));
    }

    void listingPages_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qsizetype>("objects");
        QTest::addColumn<QString>("nextToken");
        const QByteArray open
            = R"(<?xml version="1.0"?><ListBucketResult xmlns="http://s3.amazonaws.com/doc/2006-03-01/">)";
        // The first ETag is quoted through entities and written in upper-case hex. The second ETag
        // is a multipart ETag and comes without a Size.
        const QByteArray two
            = "<Contents><Key>a &amp; b.gif</Key><ETag>&quot;0CC175B9C0F1B6A831C399E269772661&quot;</ETag>"
              R"(<Size>1</Size></Contents><Contents><Key>c.gif</Key><ETag>"92eb5ffee6ae2fec3ad71c777531578f-2"</ETag>)"
              "</Contents>";
        QTest::newRow("a middle page") << open + "<IsTruncated>true</IsTruncated>" + two
                + "<NextContinuationToken>t+/=</NextContinuationToken></ListBucketResult>"
                                       << true << qsizetype(2) << u"t+/="_s;
        QTest::newRow("the last page") << open + "<IsTruncated>false</IsTruncated>" + two + "</ListBucketResult>"
                                       << true << qsizetype(2) << QString();
        QTest::newRow("an empty bucket") << open
                + "<KeyCount>0</KeyCount><IsTruncated>false</IsTruncated></ListBucketResult>"
                                         << true << qsizetype(0) << QString();
        // A truncated page with no next token cannot continue, so it is rejected.
        QTest::newRow("truncated without a token")
            << open + "<IsTruncated>true</IsTruncated>" + two + "</ListBucketResult>" << false << qsizetype(0)
            << QString();
        QTest::newRow("an error document")
            << QByteArray("<Error><Code>AccessDenied</Code></Error>") << false << qsizetype(0) << QString();
        // Only the first 40 bytes of the contents, with no closing tags, make the XML malformed.
        QTest::newRow("cut short") << open + two.left(40) << false << qsizetype(0) << QString();
    }

    void listingPages()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, readable);
        QFETCH(qsizetype, objects);
        QFETCH(QString, nextToken);
        const auto page = BucketListing::parsePage(xml);
        QCOMPARE(bool(page), readable);
        if (!page)
            return;
        QCOMPARE(page->etags.size(), objects);
        QCOMPARE(page->nextToken, nextToken);
        if (objects > 0)
            QCOMPARE(page->etags.value(u"a & b.gif"_s), QByteArray("0cc175b9c0f1b6a831c399e269772661"));
    }

    void onlyNewAndChangedFilesAreUploaded()
    {
        const BucketAddress address = bucket(u"s3://tobbles/site"_s);
        const auto file = [](const QString& path, const QByteArray& md5) {
            // Each fake file has an absolute path, a relative path, a size of 1, an MD5 and a
            // content type.
            return LocalFile {u"/tree/"_s + path, path, 1, md5, "image/gif"};
        };
        const QList<LocalFile> files {file(u"assets/same.gif"_s, "aa"), file(u"assets/changed.gif"_s, "bb"),
            file(u"assets/new.gif"_s, "cc"), file(u"assets/multipart.gif"_s, "dd")};
        const BucketListing::ETags stored {{u"site/assets/same.gif"_s, "aa"}, {u"site/assets/changed.gif"_s, "b0"},
            {u"site/assets/multipart.gif"_s, "dd-2"}, {u"site/assets/only-stored.gif"_s, "ee"},
            {u"assets/new.gif"_s, "cc"}}; // outside the prefix: another tree's
        // Traced: same.gif matches aa and counts as unchanged. changed.gif (bb vs b0) and
        // multipart.gif (dd vs dd-2) replace. new.gif has no stored key under site/, so it is new.
        // only-stored.gif has no local file and is not planned.
        const UploadPlan plan = UploadPlanner::plan(files, address, stored);
        QCOMPARE(plan.unchanged, 1);
        QStringList keys;
        for (const Upload& upload : plan.uploads)
            keys.append(upload.key + (upload.replaces ? u" replaces"_s : u" new"_s));
        // Uploads follow the order of the local files.
        QCOMPARE(keys,
            QStringList({u"site/assets/changed.gif replaces"_s, u"site/assets/new.gif new"_s,
                u"site/assets/multipart.gif replaces"_s}));
    }
};

QTEST_GUILESS_MAIN(TestPublishParts)
#include "tst_publishparts.moc"
