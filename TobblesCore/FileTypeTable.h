#pragma once

#include "core/AssetConfig.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

// What saving and copying make of a file type.
enum class MediaKind { video, audio, image, other };

// Everything the app knows of an asset file type, one row per type: a new type is its case in
// AssetConfig::Filetype and one row here.
namespace FileTypeTable {

// How a file records its own length, which AssetBytes follows to find a file cut short or padded.
enum class Layout {
    gifBlocks, // blocks of length-prefixed sub-blocks up to a trailer byte
    pngChunks, // length-prefixed chunks up to IEND
    isoBoxes, // length-prefixed top-level boxes (MP4 and its kin)
    riff, // one RIFF chunk whose size covers the file
};

struct Row
{
    AssetConfig::Filetype filetype;
    std::string_view extension; // the raw value
    std::string_view name; // for a person
    std::string_view article; // "a" or "an", before the name
    std::string_view mimeType;
    // What a file of the type starts with, any of them; '?' stands for any byte.
    std::array<std::string_view, 2> firstBytes;
    Layout layout;
    qint64 sizeCeiling; // the default: a few MB, well above the largest real asset
    MediaKind mediaKind;
    std::string_view typeIdentifier;
};

using enum AssetConfig::Filetype;

// In the order of AssetConfig::Filetype.
inline constexpr std::array rows {
    Row {GIF, "gif", "GIF", "a", "image/gif", {"GIF87a", "GIF89a"}, Layout::gifBlocks, 8 << 20, MediaKind::image,
        "com.compuserve.gif"},
    Row {PNG, "png", "PNG", "a", "image/png", {"\x89PNG\r\n\x1a\n"}, Layout::pngChunks, 2 << 20, MediaKind::image,
        "public.image"},
    Row {MP4, "mp4", "MP4", "an", "video/mp4", {"????ftyp"}, Layout::isoBoxes, 8 << 20, MediaKind::video,
        "public.mpeg-4"},
    Row {WEBP, "webp", "WebP", "a", "image/webp", {"RIFF????WEBP"}, Layout::riff, 4 << 20, MediaKind::image,
        "public.image"},
};

static_assert(rows.size() == AssetConfig::allFiletypes.size(), "one row per file type");
static_assert(std::ranges::equal(rows, AssetConfig::allFiletypes, {}, &Row::filetype), "rows in the enum's order");

inline QLatin1StringView latin1(std::string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

constexpr const Row& row(AssetConfig::Filetype filetype)
{
    return rows[static_cast<std::size_t>(filetype)];
}

// Whether the bytes start as a file of the row's type.
inline bool startsAs(const Row& row, QByteArrayView bytes)
{
    return std::ranges::any_of(row.firstBytes, [&](std::string_view pattern) {
        return !pattern.empty() && std::cmp_greater_equal(bytes.size(), pattern.size())
            && std::ranges::equal(pattern, bytes.first(qsizetype(pattern.size())),
                [](char expected, char actual) { return expected == '?' || expected == actual; });
    });
}

} // namespace FileTypeTable
