/*
 * Builds tiny files of each asset type with a caller's tag embedded, and renders real clips by
 * running ffmpeg. GIF and WebP bytes are assembled by hand, the PNG through QImage, the MP4 from
 * length-prefixed boxes.
 */
#include "support/MediaFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QtEndian>

namespace {

QByteArray gif(const QByteArray& tag)
{
    // A 1 × 1 picture with a two-colour table; the tag in a comment extension.
    QByteArray bytes = QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff");
    // A comment sub-block holds at most 255 bytes, so a longer tag is split across several comment
    // extensions; an empty tag adds none.
    for (qsizetype at = 0; at < tag.size(); at += 255) {
        const QByteArray block = tag.mid(at, 255);
        bytes += QByteArrayLiteral("\x21\xfe") + char(block.size()) + block + '\0';
    }
    return bytes + QByteArrayLiteral("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b");
}

QByteArray png(const QByteArray& tag)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An empty tag leaves the picture without a text chunk.
    if (!tag.isEmpty())
        image.setText(QStringLiteral("tag"), QString::fromLatin1(tag));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray box(const char* type, const QByteArray& content)
{
    QByteArray size(4, '\0');
    // The size counts its own 8-byte header: box("free", "ab") starts with a big-endian 10.
    qToBigEndian(quint32(8 + content.size()), size.data());
    return size + type + content;
}

QByteArray mp4(const QByteArray& tag)
{
    return box("ftyp", QByteArrayLiteral("isom\x00\x00\x02\x00isommp41")) + box("free", tag)
        + box("mdat", QByteArray(16, '\0'));
}

QByteArray webp(const QByteArray& tag)
{
    // The chunk size excludes padding: a 3-byte tag gives size 3, one pad byte and a 12-byte
    // chunk, so the RIFF size is 16.
    QByteArray chunk = QByteArrayLiteral("XTAG") + QByteArray(4, '\0') + tag;
    qToLittleEndian(quint32(tag.size()), chunk.data() + 4);
    if (tag.size() % 2 != 0)
        chunk += '\0';
    QByteArray size(4, '\0');
    qToLittleEndian(quint32(4 + chunk.size()), size.data());
    return "RIFF" + size + "WEBP" + chunk;
}

} // namespace

QByteArray MediaFixtures::wholeFile(AssetConfig::Filetype filetype, const QByteArray& tag)
{
    switch (filetype) {
    case AssetConfig::Filetype::GIF:
        return gif(tag);
    case AssetConfig::Filetype::PNG:
        return png(tag);
    case AssetConfig::Filetype::MP4:
        return mp4(tag);
    case AssetConfig::Filetype::WEBP:
        // WEBP, like any value the switch does not name, ends up with the WebP builder below.
        break;
    }
    return webp(tag);
}

bool MediaFixtures::writeClip(const QString& path, int milliseconds)
{
    // 1500 ms becomes "1.5" seconds for -t; -shortest ends the file with the shorter of the
    // picture and tone streams.
    const QString seconds = QString::number(milliseconds / 1000.0);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-threads"),
            QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=320x180:rate=25"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=48000"), QStringLiteral("-t"), seconds,
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"), path});
    // A timeout of one minute, a crash or a non-zero exit all give false.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}
