#include "support/GifFixtures.h"

#include <QColor>

namespace {

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Pixels all of colour 0, as LZW codes of three bits: a clear code before every second pixel keeps
// the code width from growing, so no table is needed.
QByteArray imageData(int pixels)
{
    constexpr int clear = 4;
    constexpr int end = 5;
    QList<int> codes;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes.append(clear);
        codes.append(0);
    }
    codes.append(end);
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    for (const int code : codes) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            packed.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        packed.append(char(bits & 0xff));
    QByteArray blocks(1, 2); // minimum code size
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append('\0');
    return blocks;
}

} // namespace

QByteArray animatedGif(QSize frame, const QList<int>& delaysMs, QSize screen)
{
    if (!screen.isValid())
        screen = frame;
    QByteArray out("GIF89a");
    put16(out, screen.width());
    put16(out, screen.height());
    out.append("\x00\x00\x00", 3); // no global colour table
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (int i = 0; i < delaysMs.size(); ++i) {
        out.append("\x21\xf9\x04\x00", 4); // graphic control: delay, no transparency
        put16(out, delaysMs[i] / 10);
        out.append("\x00\x00", 2);
        out.append('\x2c');
        put16(out, 0);
        put16(out, 0);
        put16(out, frame.width());
        put16(out, frame.height());
        out.append('\x80'); // a local colour table of two entries
        const QColor colour = QColor::fromHsv(i * 60 % 360, 255, 255);
        out.append(char(colour.red()));
        out.append(char(colour.green()));
        out.append(char(colour.blue()));
        out.append("\x00\x00\x00", 3);
        out.append(imageData(frame.width() * frame.height()));
    }
    out.append('\x3b');
    return out;
}
