#include "ContactSheet.h"

#include "MediaWriter.h"

#include <QPainter>

namespace {
constexpr int columns = 8;
constexpr int cell = 150;
constexpr int label = 22;
} // namespace

QString ContactSheet::write(const QList<TobbleDesign>& designs, const QString& path)
{
    const int rows = static_cast<int>((designs.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * (cell + label), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int i = 0; i < designs.size(); ++i) {
        const QPoint origin((i % columns) * cell, (i / columns) * (cell + label));
        const QImage still = MediaWriter::frame(designs[i], MediaWriter::framesPerLoop / 4, QSize(cell, cell), true);
        painter.drawImage(origin, still);
        painter.setPen(Qt::black);
        painter.drawText(QRect(origin + QPoint(2, cell), QSize(cell - 4, label)), Qt::AlignCenter, designs[i].name);
    }
    painter.end();
    return MediaWriter::writePng(sheet, path);
}
