/*
 * Checks whether downloaded bytes form one whole file of a given type. check looks up the type's
 * row in the file type table. verdict tests the signature with startsAs, then picks a walker by
 * the row's layout. Each walker follows the container's own length fields without decoding
 * anything, and returns whole or a Code naming what is wrong. check turns that Code into an Error
 * whose translated message names the type.
 */
#include "core/AssetBytes.h"

#include "core/FileTypeTable.h"

#include <QCoreApplication>

namespace {

using Code = AssetBytes::Error::Code;
// A whole file, or what is wrong with it.
using Verdict = std::expected<void, Code>;

// The success value shared by every walker and by endingAt.
constexpr Verdict whole;

// Reads length bytes from at as one unsigned big-endian number; the caller must make sure those
// bytes exist. For 00 00 01 0A with length 4 it gives 266.
quint64 bigEndian(const QByteArray& bytes, qsizetype at, int length)
{
    quint64 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// Walks from the last byte down, so the first byte ends up least significant: 0A 01 00 00 gives
// 266.
quint32 littleEndian32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// Where a container that claims to end at `end` stands against the bytes there are.
Verdict endingAt(quint64 end, qsizetype size)
{
    // With 100 bytes present, a claimed end of 110 is cutShort, 90 is trailing and exactly 100 is
    // whole.
    if (end > static_cast<quint64>(size))
        return std::unexpected(Code::cutShort);
    return end < static_cast<quint64>(size) ? std::unexpected(Code::trailing) : whole;
}

// Data sub-blocks: a length byte, that many bytes, until a zero length. Leaves `at` past them.
bool skipSubBlocks(const QByteArray& bytes, qsizetype& at)
{
    while (at < bytes.size()) {
        const auto length = static_cast<quint8>(bytes[at++]);
        if (length == 0)
            return true;
        // at may pass the size here; the loop then ends with false, which the GIF walker reports
        // as cutShort.
        at += length;
    }
    return false;
}

qsizetype colourTableSize(quint8 packed)
{
    // Bit 7 flags a table, and the low three bits n give 2^(n+1) entries of three bytes each, so
    // 0x82 gives 3 * 8 = 24 bytes.
    return (packed & 0x80) != 0 ? 3 * (qsizetype(1) << ((packed & 0x07) + 1)) : 0;
}

// Each past its first bytes, which the file type table checks.
Verdict gifBlocks(const QByteArray& bytes)
{
    constexpr qsizetype screenDescriptorEnd = 13;
    if (bytes.size() < screenDescriptorEnd)
        return std::unexpected(Code::cutShort);
    // Byte 10 is the packed field of the 13-byte logical screen descriptor; the global colour
    // table, if any, follows it.
    qsizetype at = screenDescriptorEnd + colourTableSize(static_cast<quint8>(bytes[10]));
    while (at < bytes.size()) {
        const auto introducer = static_cast<quint8>(bytes[at]);
        // 0x3B is the trailer, so any byte after it makes the file trailing.
        if (introducer == 0x3B)
            return endingAt(static_cast<quint64>(at) + 1, bytes.size());
        if (introducer == 0x21) {
            at += 2; // introducer and label
        } else if (introducer == 0x2C) {
            constexpr qsizetype imageDescriptorLength = 10;
            if (at + imageDescriptorLength > bytes.size())
                return std::unexpected(Code::cutShort);
            // bytes[at + 9] is the image descriptor's packed field, within the bound checked just
            // above. The local table and the code size byte come before the image data sub-blocks.
            at += imageDescriptorLength + colourTableSize(static_cast<quint8>(bytes[at + 9])) + 1; // + code size
        } else {
            // Any other byte cannot start a block, so the walk cannot go on.
            return std::unexpected(Code::damaged);
        }
        if (!skipSubBlocks(bytes, at))
            return std::unexpected(Code::cutShort);
    }
    return std::unexpected(Code::cutShort); // no trailer
}

Verdict pngChunks(const QByteArray& bytes)
{
    constexpr quint64 signatureLength = 8;
    quint64 at = signatureLength;
    constexpr quint64 chunkFrame = 12; // length, type, CRC
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC. The loop stops once
    // not even that frame fits.
    while (at + chunkFrame <= static_cast<quint64>(bytes.size())) {
        // A chunk at 8 with 13 data bytes ends at 8 + 12 + 13 = 33. Using quint64 keeps a length
        // near 2^32 from overflowing.
        const quint64 end = at + chunkFrame + bigEndian(bytes, static_cast<qsizetype>(at), 4);
        if (bytes.mid(static_cast<qsizetype>(at) + 4, 4) == "IEND")
            return endingAt(end, bytes.size());
        // An end past the size stops the loop, which then reports cutShort.
        at = end;
    }
    return std::unexpected(Code::cutShort); // no IEND chunk
}

Verdict isoBoxes(const QByteArray& bytes)
{
    quint64 at = 0;
    const auto size = static_cast<quint64>(bytes.size());
    while (at < size) {
        // Fewer than 8 bytes left cannot hold a size and a type.
        if (at + 8 > size)
            return std::unexpected(Code::cutShort);
        // A 32-bit size of 0 means the box runs to the end of the file; 1 means a 64-bit size
        // follows at offset 8.
        quint64 length = bigEndian(bytes, static_cast<qsizetype>(at), 4);
        quint64 header = 8;
        if (length == 0)
            return whole; // the last box runs to the end of the file
        if (length == 1) {
            header = 16;
            if (at + header > size)
                return std::unexpected(Code::cutShort);
            length = bigEndian(bytes, static_cast<qsizetype>(at) + 8, 8);
        }
        // A length shorter than its own header would not move past the box, so it counts as
        // damaged.
        if (length < header)
            return std::unexpected(Code::damaged);
        // The comparison is made against size - at, which cannot underflow while at < size, rather
        // than at + length, which a 64-bit length could overflow.
        if (length > size - at)
            return std::unexpected(Code::cutShort);
        at += length;
    }
    // The last box ended exactly at the size.
    return whole;
}

Verdict riff(const QByteArray& bytes)
{
    // The RIFF size at offset 4 counts what follows the 8-byte header, so a size of 100 means the
    // file should be 108 bytes long.
    return endingAt(8 + quint64(littleEndian32(bytes, 4)), bytes.size());
}

Verdict verdict(const FileTypeTable::Row& row, const QByteArray& bytes)
{
    // A wrong signature ends the check before any walker runs.
    if (!FileTypeTable::startsAs(row, bytes))
        return std::unexpected(Code::otherType);
    switch (row.layout) {
    case FileTypeTable::Layout::gifBlocks:
        return gifBlocks(bytes);
    case FileTypeTable::Layout::pngChunks:
        return pngChunks(bytes);
    case FileTypeTable::Layout::isoBoxes:
        return isoBoxes(bytes);
    case FileTypeTable::Layout::riff:
        // riff falls out of the switch so that every path returns a value.
        break;
    }
    return riff(bytes);
}

} // namespace

std::expected<void, AssetBytes::Error> AssetBytes::check(AssetConfig::Filetype filetype, const QByteArray& bytes)
{
    const FileTypeTable::Row& row = FileTypeTable::row(filetype);
    const auto verdict = ::verdict(row, bytes);
    if (verdict)
        return {};
    const QString type = FileTypeTable::latin1(row.name);
    switch (verdict.error()) {
    case Code::otherType:
        // Two texts, as the English article depends on the name and other languages need neither.
        return std::unexpected(Error {Code::otherType,
            (row.article == "an" ? QCoreApplication::translate("AssetBytes", "The server's answer is not an %1 file.")
                                 : QCoreApplication::translate("AssetBytes", "The server's answer is not a %1 file."))
                .arg(type)});
    case Code::cutShort:
        return std::unexpected(Error {Code::cutShort,
            QCoreApplication::translate(
                "AssetBytes", "The %1 file arrived incomplete: it ends before its own structure does.")
                .arg(type)});
    case Code::trailing:
        return std::unexpected(Error {Code::trailing,
            QCoreApplication::translate("AssetBytes", "The %1 file has unexpected bytes after its end.").arg(type)});
    // damaged shares the final return, which also covers any code not matched above.
    case Code::damaged:
        break;
    }
    return std::unexpected(
        Error {Code::damaged, QCoreApplication::translate("AssetBytes", "The %1 file is damaged.").arg(type)});
}
