/*
 * Checks the styling kit: how hex text becomes a colour, the per-widget Layer settings and the
 * drop shadow they attach, how a DesignableView paints its corners and border, the full-size
 * button of a TintView, and icons looked up by image name. Each slot builds its own widgets on the
 * stack, so no state carries from one case to the next. Data-driven slots take their rows from the
 * matching _data slot, which QTest runs first and feeds in through QFETCH.
 */
#include "core/AppEvents.h"
#include "views/kit/ColorFromHex.h"
#include "views/kit/DesignableView.h"
#include "views/kit/Layer.h"
#include "views/kit/NamedImage.h"
#include "views/kit/OverlayButton.h"
#include "views/kit/TintView.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStyling : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix how colorFromHex parses: it reads hex digits from the start up to the first
    // other character, so a leading # or a non-hex letter stops it. With no digit read, the colour
    // is black. Ten digits 1234567890 keep only their last six, 567890, giving red 0x56, green
    // 0x78 and blue 0x90.
    void colorFromHexReadsDigitsUpToTheFirstOther_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("tab green") << u"43ba6d"_qs << QColor(67, 186, 109);
        QTest::newRow("upper case") << u"E34D5E"_qs << QColor(0xe3, 0x4d, 0x5e);
        QTest::newRow("empty is black") << QString() << QColor(0, 0, 0);
        QTest::newRow("no digit is black") << u"zz"_qs << QColor(0, 0, 0);
        // Five digits are read, so the value is 0x12345, aligned to the low end of 24 bits: red
        // 0x01, green 0x23, blue 0x45.
        QTest::newRow("stops at g") << u"12345g"_qs << QColor(0x01, 0x23, 0x45);
        QTest::newRow("a leading # reads nothing") << u"#43ba6d"_qs << QColor(0, 0, 0);
        QTest::newRow("longer keeps the low bytes") << u"1234567890"_qs << QColor(0x56, 0x78, 0x90);
    }

    void colorFromHexReadsDigitsUpToTheFirstOther()
    {
        QFETCH(QString, hex);
        QFETCH(QColor, expected);
        const QColor color = colorFromHex(hex);
        QCOMPARE(color, expected);
        // Every parsed colour, the black fallback included, must be fully opaque.
        QCOMPARE(color.alpha(), 255);
    }

    void layerPropertiesReadBackWhatWasWritten()
    {
        QWidget view;
        Layer& layer = Layer::of(view);
        // Layer::of must return the same layer for a widget on every call, so settings made
        // through one reference are seen by later lookups.
        QCOMPARE(&Layer::of(view), &layer);
        layer.setCornerRadius(12);
        layer.setBorderWidth(2);
        // Border and shadow colours are optional: nullopt must read back as nullopt, not as a
        // default colour.
        layer.setBorderColor(std::nullopt);
        QCOMPARE(layer.borderColor(), std::nullopt);
        layer.setBorderColor(QColor(1, 2, 3));
        QCOMPARE(layer.borderColor(), QColor(1, 2, 3));
        layer.setShadowColor(std::nullopt);
        QCOMPARE(layer.shadowColor(), std::nullopt);
        layer.setShadowColor(QColor(Qt::black));
        layer.setShadowRadius(8);
        layer.setShadowOffset(QSizeF(1, 4));
        QCOMPARE(layer.cornerRadius(), 12.0);
        QCOMPARE(layer.borderWidth(), 2.0);
        QCOMPARE(layer.shadowRadius(), 8.0);
        QCOMPARE(layer.shadowOffset(), QSizeF(1, 4));
    }

    void shadowOpacityChangesOnlyTheShadow()
    {
        QWidget view;
        Layer& layer = Layer::of(view);
        layer.setCornerRadius(5);
        // A corner radius alone attaches no graphics effect.
        QVERIFY(!view.graphicsEffect());
        layer.setShadowOpacity(0.5F);
        QCOMPARE(layer.shadowOpacity(), 0.5F);
        QCOMPARE(layer.cornerRadius(), 5.0);
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect());
        QVERIFY(shadow);
        // Opacity scales the shadow colour's alpha: half of 255 is 127.5, which is expected as
        // 128.
        QCOMPARE(shadow->color().alpha(), 128);
        layer.setShadowOpacity(0);
        QVERIFY(!view.graphicsEffect()); // an invisible shadow costs nothing
    }

    void designableViewDrawsRoundedCornersAndBorder()
    {
        DesignableView view;
        view.resize(40, 40);
        Layer::of(view).setBackgroundColor(Qt::red);
        Layer::of(view).setCornerRadius(12);
        Layer::of(view).setBorderWidth(4);
        Layer::of(view).setBorderColor(QColor(Qt::blue));
        // Premultiplied ARGB filled with transparent lets the corner check read alpha 0 wherever
        // nothing was painted.
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, {}, {}, QWidget::DrawChildren); // the view's own painting only
        // At 40×40 with a 4-pixel border, the centre (20,20) shows the red background, and (20,1)
        // on the top edge lies inside the blue border band.
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 1), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // outside the corner's curve
    }

    void tintViewTapPublishesOneCloseShareMenu()
    {
        TintView tint;
        tint.resize(200, 300);
        tint.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tint));
        QSignalSpy closes(&AppEvents::shared(), &AppEvents::closeShareMenu);
        // The click lands near the bottom right of the 200×300 tint. The button is expected to
        // cover the whole tint, so a click anywhere on it publishes exactly one closeShareMenu.
        QTest::mouseClick(tint.button(), Qt::LeftButton, {}, QPoint(150, 250));
        QCOMPARE(closes.size(), 1);
        QCOMPARE(tint.button()->geometry(), tint.rect());
    }

    // Icons of the interface images paint the image itself, crisp at the screen's scale; a
    // disabled one is greyed.
    void namedIconsPaintTheirImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("tones bar button") << u"bar-button-tones"_s << 1.0;
        QTest::newRow("share service on a 2x screen") << u"share-icon-whatsapp"_s << 2.0;
    }

    void namedIconsPaintTheirImage()
    {
        QFETCH(QString, name);
        QFETCH(qreal, scale);
        const QIcon icon = NamedImage::icon(name);
        QVERIFY(!icon.isNull());
        const QSize side(40, 40);
        // The image holds side × scale physical pixels (80×80 at scale 2), while its device pixel
        // ratio keeps the painter in 40×40 logical units. This matches how NamedImage::pixmap
        // renders at that scale.
        QImage painted(side * scale, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(scale);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            icon.paint(&painter, QRect(QPoint(), side));
        }
        const QImage drawn = NamedImage::pixmap(name, side, scale).toImage();
        // Converting to the same format makes the comparison pixel for pixel rather than failing
        // on format alone.
        QCOMPARE(painted, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // The disabled mode must keep the pixmap's size but change its pixels.
        const QImage disabled = icon.pixmap(side, scale, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), drawn.size());
        QVERIFY(disabled != drawn); // coloured images: greyed, they differ
    }

    void namesOfNoImageHaveNoIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << u"no-such-image"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("a path") << u"../images/bar-button-gear"_s;
    }

    // An unknown name, an empty name and a relative path each yield a null icon.
    void namesOfNoImageHaveNoIcon()
    {
        QFETCH(QString, name);
        QVERIFY(NamedImage::icon(name).isNull());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs the private slots in order. The
// moc include provides the meta-object for this class, which is declared in the .cpp file.
QTEST_MAIN(TestStyling)
#include "tst_styling.moc"
