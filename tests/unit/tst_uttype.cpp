/*
 * Tests identifier conformance, tag and declaration lookups, case-insensitive equality, dynamic
 * identifiers, media-kind classification and the asset file-type table. Each `_data` slot builds a
 * table of named rows. QTest then runs the slot of the same name once per row, and QFETCH reads
 * that row's columns.
 */
#include "sharing/Extensions/MediaKind.h"
#include "sharing/Extensions/UTTypeConstants.h"

#include <QSet>
#include <QTest>

class TestUTType : public QObject
{
    Q_OBJECT
private slots:
    // Conformance is expected to be transitive (MPEG-4 reaches audiovisual content through movie)
    // and reflexive, but not to hold between siblings: MPEG-4 and video are both movies, yet
    // MPEG-4 does not conform to video.
    void conformance_data()
    {
        QTest::addColumn<UTType>("type");
        QTest::addColumn<UTType>("parent");
        QTest::addColumn<bool>("conforms");
        QTest::newRow("GIF is an image") << kUTTypeGIF << kUTTypeImage << true;
        QTest::newRow("PNG is an image") << kUTTypePNG << kUTTypeImage << true;
        QTest::newRow("MPEG-4 is a movie") << kUTTypeMPEG4 << kUTTypeMovie << true;
        QTest::newRow("MPEG-4 is audiovisual content") << kUTTypeMPEG4 << kUTTypeAudiovisualContent << true;
        QTest::newRow("video is a movie") << kUTTypeVideo << kUTTypeMovie << true;
        QTest::newRow("MPEG-4 is not a video") << kUTTypeMPEG4 << kUTTypeVideo << false;
        QTest::newRow("image is data, and an item") << kUTTypeImage << kUTTypeItem << true;
        QTest::newRow("text is not an image") << kUTTypePlainText << kUTTypeImage << false;
        QTest::newRow("audio is not a movie") << kUTTypeMP3 << kUTTypeMovie << false;
        QTest::newRow("every type is itself") << kUTTypeQuickTimeMovie << kUTTypeQuickTimeMovie << true;
        // An undeclared identifier is expected to conform to nothing other than itself, not even
        // to data.
        QTest::newRow("unknown type conforms to nothing else") << UTType {u"com.example.x"_qs} << kUTTypeData << false;
    }

    void conformance()
    {
        QFETCH(UTType, type);
        QFETCH(UTType, parent);
        QFETCH(bool, conforms);
        QCOMPARE(type.conforms(parent), conforms);
    }

    // Each row gives a declared type's preferred extension and MIME type, including one built from
    // its identifier string rather than from a constant.
    void tags_data()
    {
        QTest::addColumn<UTType>("type");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("gif") << kUTTypeGIF << u"gif"_qs << u"image/gif"_qs;
        QTest::newRow("png") << kUTTypePNG << u"png"_qs << u"image/png"_qs;
        QTest::newRow("mp4") << kUTTypeMPEG4 << u"mp4"_qs << u"video/mp4"_qs;
        QTest::newRow("webp") << UTType {u"org.webmproject.webp"_qs} << u"webp"_qs << u"image/webp"_qs;
    }

    void tags()
    {
        QFETCH(UTType, type);
        QFETCH(QString, extension);
        QFETCH(QString, mimeType);
        QCOMPARE(type.preferredTag(kUTTagClassFilenameExtension), extension);
        QCOMPARE(type.preferredTag(kUTTagClassMIMEType), mimeType);
        QVERIFY(type.isDeclared());
        const auto declaration = type.declaration();
        QVERIFY(declaration);
        // The declaration's identifier has to round-trip exactly to the type's own string.
        QCOMPARE(declaration->dictionaryValue.value(kUTTypeIdentifierKey).toString(), type.stringValue);
    }

    // Equality, qHash and QSet must agree: if two values compare equal under case folding but
    // hashed differently, the set would hold two entries instead of one.
    void equalityIgnoresCase()
    {
        const UTType shouted {u"COM.CompuServe.GIF"_qs};
        QVERIFY(shouted == kUTTypeGIF);
        QCOMPARE(qHash(shouted), qHash(kUTTypeGIF));
        QCOMPARE(QSet<UTType>({shouted, kUTTypeGIF}).size(), 1);
        QVERIFY(shouted.conforms(kUTTypeImage));
        QVERIFY(!(kUTTypeGIF == kUTTypePNG));
        // Case folding applies only to comparison; the description keeps the spelling the type was
        // built with.
        QCOMPARE(shouted.description(), u"COM.CompuServe.GIF"_qs);
    }

    // For an identifier with the dynamic prefix, each lookup is expected to yield a value that
    // tests false, not an empty string.
    void unknownAndDynamicTypes()
    {
        const UTType dynamic {u"dyn.ah62d4rv4ge80s5pe"_qs};
        QVERIFY(dynamic.isDynamic());
        QVERIFY(!dynamic.isDeclared());
        QVERIFY(!dynamic.declaration());
        QVERIFY(!dynamic.typeDescription());
        QVERIFY(!dynamic.preferredTag(kUTTagClassMIMEType));
        QVERIFY(!kUTTypeGIF.isDynamic());
        QVERIFY(!kUTTypeImage.allTags(kUTTagClassFilenameExtension)); // abstract types have no tags
    }

    void mediaKinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<UTType>("type");
        QTest::addColumn<MediaKind>("kind");
        QTest::newRow("gif") << u"/x/a.gif"_qs << kUTTypeGIF << MediaKind::image;
        // The upper-case suffix must still be classified as an image, so the lookup from a file's
        // extension ignores case.
        QTest::newRow("png") << u"/x/a.PNG"_qs << kUTTypePNG << MediaKind::image;
        QTest::newRow("webp") << u"/x/a.webp"_qs << UTType {u"org.webmproject.webp"_qs} << MediaKind::image;
        QTest::newRow("mp4") << u"/x/a.mp4"_qs << kUTTypeMPEG4 << MediaKind::video;
        QTest::newRow("mov") << u"/x/a.mov"_qs << kUTTypeQuickTimeMovie << MediaKind::video;
        QTest::newRow("mp3") << u"/x/a.mp3"_qs << kUTTypeMP3 << MediaKind::audio;
        QTest::newRow("text") << u"/x/a.txt"_qs << kUTTypePlainText << MediaKind::other;
        // Both paths, from the type and from the file URL, must fall back to other for an unknown
        // extension.
        QTest::newRow("unknown extension") << u"/x/a.zzz"_qs << UTType {u"dyn.zzz"_qs} << MediaKind::other;
    }

    void mediaKinds()
    {
        QFETCH(QString, file);
        QFETCH(UTType, type);
        QFETCH(MediaKind, kind);
        QCOMPARE(mediaKind(type), kind);
        // mediaKind is checked twice: once from the type and once from a local file URL, whose
        // extension selects the type.
        QCOMPARE(mediaKind(QUrl::fromLocalFile(file)), kind);
    }

    void assetFileTypes()
    {
        // PNG and WEBP map to the generic image identifier, while GIF and MP4 get their own
        // specific identifiers.
        QCOMPARE(typeIdentifier(AssetConfig::Filetype::GIF), u"com.compuserve.gif"_qs);
        QCOMPARE(typeIdentifier(AssetConfig::Filetype::MP4), u"public.mpeg-4"_qs);
        QCOMPARE(typeIdentifier(AssetConfig::Filetype::PNG), u"public.image"_qs);
        QCOMPARE(typeIdentifier(AssetConfig::Filetype::WEBP), u"public.image"_qs);
    }

    // The table's media kind of a file type agrees with what its type identifier conforms to.
    void assetFileTypeKindsFollowTheirIdentifiers()
    {
        // Looping over allFiletypes means a filetype added to that list is covered by this test
        // without editing it.
        for (const auto filetype : AssetConfig::allFiletypes)
            QCOMPARE(mediaKind(filetype), mediaKind(UTType {typeIdentifier(filetype)}));
    }

    // The constants must hold the exact lower-case public strings, since they are compared to and
    // sent as identifiers.
    void constantsHoldThePublicIdentifiers()
    {
        QCOMPARE(kUTTypeGIF.stringValue, u"com.compuserve.gif"_qs);
        QCOMPARE(kUTTypeMPEG4.stringValue, u"public.mpeg-4"_qs);
        QCOMPARE(kUTTypeImage.stringValue, u"public.image"_qs);
        QCOMPARE(kUTType3DContent.stringValue, u"public.3d-content"_qs);
        QCOMPARE(kUTTypeZipArchive.stringValue, u"com.pkware.zip-archive"_qs);
    }
};

// QTEST_GUILESS_MAIN builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestUTType)
#include "tst_uttype.moc"
