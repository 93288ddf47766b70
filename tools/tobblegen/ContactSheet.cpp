/*
 * Draws each design once, in its first tone, on a ten-column grid of 118-pixel cells with a
 * 16-pixel name strip under each. The sheet is saved as a still PNG or as an animated WebP. Each
 * WebP frame renders every design at the same loop frame, so the whole grid animates in step.
 */
#include "ContactSheet.h"

#include "CatalogContent.h"
#include "MediaWriter.h"

#include <QPainter>

namespace {

constexpr int columns = 10;
constexpr int cell = 118; // the app's grid cell on a phone
constexpr int label = 16;

QImage sheet(const QList<TobbleDesign>& designs, int frame)
{
    // Rounds up: 25 designs make 3 rows, so the image is 1180 × 402 pixels.
    const int rows = static_cast<int>((designs.size() + columns - 1) / columns);
    QImage image(columns * cell, rows * (cell + label), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (int i = 0; i < designs.size(); ++i) {
        const QPoint origin((i % columns) * cell, (i / columns) * (cell + label));
        painter.drawImage(origin, MediaWriter::frame(designs[i], frame, QSize(cell, cell), true));
        painter.setPen(Qt::black);
        painter.drawText(QRect(origin + QPoint(1, cell), QSize(cell - 2, label)), Qt::AlignCenter, designs[i].name);
    }
    return image;
}

} // namespace

QString ContactSheet::write(const QList<TobbleDesign>& designs, const QString& path)
{
    const QList<TobbleDesign> shown = CatalogContent::firstTones(designs);
    if (!path.endsWith(u".webp"))
        return MediaWriter::writePng(sheet(shown, MediaWriter::framesPerLoop / 4), path);
    QList<QImage> frames;
    for (int i = 0; i < MediaWriter::framesPerLoop; ++i)
        frames.append(sheet(shown, i));
    return MediaWriter::writeWebP(frames, path);
}
