/*
 * Tests the generated catalog art. It checks how many designs there are and over which file sets,
 * that tone variants differ only in skin, that designs look distinct at grid size, and that each
 * design's animation moves its head. Most checks use the first tone of each design from the themed
 * sets, rendered through MediaWriter. Likeness is measured on grey levels averaged over grid
 * cells, after the image is laid on white.
 */
#include "tobbleart/CatalogContent.h"
#include "tobbleart/MediaWriter.h"

#include "core/SkinTones.h"

#include <QPainter>
#include <QSet>
#include <QTest>

#include <bitset>

namespace {

// Each hash bit compares a cell with its right neighbour, so the hash needs a grid one column
// wider than it is tall.
constexpr int hashSide = 16; // a 16 × 16 difference hash: 256 bits
using Hash = std::bitset<std::size_t(hashSide) * hashSide>;

QList<TobbleDesign> designs()
{
    return CatalogContent::firstTones(CatalogContent::themedSets());
}

// The grey level of each cell of a columns × rows grid over area, the image laid on white.
QList<double> cells(const QImage& image, const QRect& area, int columns, int rows)
{
    // Drawing onto white first means transparent pixels read as white rather than as whatever
    // their colour channels hold.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    QList<double> sums(qsizetype(columns) * rows, 0.0);
    QList<int> counts(qsizetype(columns) * rows, 0);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Row and column scale the offset within the area to the grid. For a 300-pixel area
            // and 16 rows, y = 299 lands in row 299 × 16 / 300 = 15.
            const int cell
                = (y - area.top()) * rows / area.height() * columns + (x - area.left()) * columns / area.width();
            sums[cell] += qGray(line[x]);
            ++counts[cell];
        }
    }
    for (int i = 0; i < sums.size(); ++i)
        sums[i] /= counts[i];
    return sums;
}

// A difference hash of the placeholder: whether each cell is brighter than its right neighbour.
Hash placeholderHash(const TobbleDesign& design)
{
    // One still, a quarter of the way through the loop, at 300 × 300, split into 17 × 16 cells for
    // the 16 × 16 hash.
    const QImage still = MediaWriter::frame(design, MediaWriter::framesPerLoop / 4, QSize(300, 300), false);
    const QList<double> grey = cells(still, still.rect(), hashSide + 1, hashSide);
    Hash hash;
    for (int row = 0; row < hashSide; ++row)
        for (int column = 0; column < hashSide; ++column)
            hash[row * hashSide + column]
                = grey[row * (hashSide + 1) + column] > grey[row * (hashSide + 1) + column + 1];
    return hash;
}

} // namespace

class TestTobbleArt : public QObject
{
    Q_OBJECT
private slots:
    void aHundredDesignsOverSixSets()
    {
        const QList<TobbleDesign> all = designs();
        QVERIFY2(all.size() >= 100, qPrintable(QString::number(all.size())));
        QMap<int, int> perSet;
        QSet<Face> species;
        for (const TobbleDesign& design : all) {
            ++perSet[design.fileSet];
            if (design.face != Face::human && design.face != Face::poo)
                species.insert(design.face);
        }
        // The file sets must be exactly 2 to 7, each with at least 16 designs, and there must be
        // at least 16 faces other than human and poo.
        QCOMPARE(perSet.keys(), (QList<int> {2, 3, 4, 5, 6, 7}));
        for (int count : perSet)
            QVERIFY(count >= 16);
        QVERIFY(species.size() >= 16);
    }

    // The skin tone picker's promise: a design with tones comes in all six, named and described as
    // the picker names them, and they differ in the skin alone (with hands and cheeks that take its
    // colour).
    void toneVariantsAreTheSameDesign()
    {
        QMap<QString, QList<TobbleDesign>> variants;
        for (const TobbleDesign& design : CatalogContent::themedSets())
            variants[design.design].append(design);
        for (const auto& tones : variants) {
            const TobbleDesign& first = tones.front();
            // A toned design has one entry per tone, one fewer than SkinTones::count, and an
            // untoned design has a single entry.
            QCOMPARE(tones.size(), first.tones ? SkinTones::count - 1 : 1);
            QSet<QRgb> skins;
            for (const TobbleDesign& tone : tones) {
                const auto option
                    = SkinTones::toneOf({tone.name, tone.description, tone.fileSet, tone.row, tone.tones});
                const QString words
                    = option ? QLatin1StringView(SkinTones::options().at(size_t(*option)).words) : QString();
                // A variant that names a tone must end its description with a comma and that
                // tone's words. A variant that names none must not end in skin tone.
                QVERIFY2(words.isEmpty() ? !tone.description.endsWith(u"skin tone"_qs)
                                         : tone.description.endsWith(u", " + words),
                    qPrintable(tone.description));
                QVERIFY2(tone.tones == first.tones && tone.face == first.face && tone.eyes == first.eyes
                        && tone.brows == first.brows && tone.mouth == first.mouth && tone.prop == first.prop
                        && tone.motion == first.motion && tone.tint == first.tint && tone.matte == first.matte
                        && tone.fileSet == first.fileSet,
                    qPrintable(tone.name));
                skins.insert(tone.skin.rgb());
            }
            // The skin colours are distinct, one per variant, so no two tones share a skin.
            QCOMPARE(skins.size(), tones.size());
        }
    }

    void designsAreDistinctAtGridSize()
    {
        const QList<TobbleDesign> all = designs();
        QList<Hash> hashes;
        for (const TobbleDesign& design : all)
            hashes.append(placeholderHash(design));
        // Starts at the largest possible distance, 256 bits, and keeps the nearest pair, where
        // distance is the count of differing bits.
        qsizetype closest = qsizetype(hashSide) * hashSide;
        QString pair;
        for (qsizetype i = 0; i < all.size(); ++i)
            for (qsizetype j = i + 1; j < all.size(); ++j) {
                const auto distance = static_cast<qsizetype>((hashes[i] ^ hashes[j]).count());
                if (distance < closest) {
                    closest = distance;
                    pair = all[i].name + u" and " + all[j].name;
                }
            }
        const QString closestPair = u"closest pair: "_qs + pair + u", " + QString::number(closest) + u" bits apart";
        qInfo("%s", qPrintable(closestPair));
        // The nearest two designs must differ in at least 16 of the 256 bits, and the pair is
        // logged whether or not the check passes.
        QVERIFY2(closest >= 16, qPrintable(closestPair));
    }

    // At grid size, over the head's area: a blink or a falling tear alone moves only a cell or two.
    void everyDesignMovesItsWholeHead()
    {
        const QSize grid(118, 118);
        // On a 118-pixel grid the head area starts at 17, 22 and is 82 × 82, so each of the 8 × 8
        // cells is about ten pixels wide.
        const QRect head(
            grid.width() * 15 / 100, grid.height() * 19 / 100, grid.width() * 70 / 100, grid.height() * 70 / 100);
        QStringList still;
        for (const TobbleDesign& design : designs()) {
            const QList<QImage> frames = MediaWriter::loop(design, grid, false);
            QList<double> lowest = cells(frames.front(), head, 8, 8);
            QList<double> highest = lowest;
            for (const QImage& frame : frames) {
                const QList<double> grey = cells(frame, head, 8, 8);
                for (int i = 0; i < grey.size(); ++i) {
                    lowest[i] = std::min(lowest[i], grey[i]);
                    highest[i] = std::max(highest[i], grey[i]);
                }
            }
            int moving = 0;
            for (int i = 0; i < lowest.size(); ++i)
                moving += highest[i] - lowest[i] > 12 ? 1 : 0;
            if (moving < 20)
                still.append(design.name + u": " + QString::number(moving) + u" of 64 cells");
        }
        QVERIFY2(still.isEmpty(), qPrintable(still.join(u", ")));
    }
};

// Runs under a GUI application object rather than a core one.
QTEST_MAIN(TestTobbleArt)
#include "tst_tobbleart.moc"
