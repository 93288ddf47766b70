/*
 * Answers type lookups from one fixed in-code table: by identifier, by file-name extension and by
 * conformance. Each lookup scans the rows in order and ignores case, so the first matching row
 * wins. Conformance follows each row's direct parents recursively, so an identifier missing from
 * the table conforms only to itself.
 */
#include "sharing/Extensions/TypeIdentifierTable.h"

#include <QList>

#include <algorithm>

namespace {

using TypeIdentifierTable::Entry;

// Built once on first use and kept for the life of the program. Parents are named by identifier
// and looked up again at every step, so a row may name a parent that appears below it. Row order
// decides extension lookups: an extension listed under two rows resolves to the first of them.
const QList<Entry>& entries()
{
    static const QList<Entry> table {
        {"public.item", "item", {}, {}, {}},
        {"public.content", "content", {}, {}, {}},
        {"public.data", "data", {u"public.item"_qs}, {}, {u"application/octet-stream"_qs}},
        {"public.composite-content", "composite content", {u"public.content"_qs}, {}, {}},
        {"public.image", "image", {u"public.data"_qs, u"public.content"_qs}, {}, {}},
        {"com.compuserve.gif", "GIF image", {u"public.image"_qs}, {u"gif"_qs}, {u"image/gif"_qs}},
        {"public.png", "PNG image", {u"public.image"_qs}, {u"png"_qs}, {u"image/png"_qs}},
        {"public.jpeg", "JPEG image", {u"public.image"_qs}, {u"jpeg"_qs, u"jpg"_qs}, {u"image/jpeg"_qs}},
        {"org.webmproject.webp", "WebP image", {u"public.image"_qs}, {u"webp"_qs}, {u"image/webp"_qs}},
        {"public.tiff", "TIFF image", {u"public.image"_qs}, {u"tiff"_qs, u"tif"_qs}, {u"image/tiff"_qs}},
        {"com.microsoft.bmp", "Windows bitmap image", {u"public.image"_qs}, {u"bmp"_qs}, {u"image/bmp"_qs}},
        {"public.svg-image", "SVG image", {u"public.image"_qs}, {u"svg"_qs}, {u"image/svg+xml"_qs}},
        {"public.audiovisual-content", "audiovisual content", {u"public.data"_qs, u"public.content"_qs}, {}, {}},
        {"public.movie", "movie", {u"public.audiovisual-content"_qs}, {}, {}},
        {"public.video", "video", {u"public.movie"_qs}, {}, {}},
        {"public.audio", "audio", {u"public.audiovisual-content"_qs}, {}, {}},
        {"public.mpeg-4", "MPEG-4 movie", {u"public.movie"_qs}, {u"mp4"_qs, u"mpeg4"_qs}, {u"video/mp4"_qs}},
        {"com.apple.quicktime-movie", "QuickTime movie", {u"public.movie"_qs}, {u"mov"_qs, u"qt"_qs},
            {u"video/quicktime"_qs}},
        {"public.avi", "AVI movie", {u"public.movie"_qs}, {u"avi"_qs}, {u"video/avi"_qs, u"video/x-msvideo"_qs}},
        {"public.mpeg", "MPEG movie", {u"public.movie"_qs}, {u"mpg"_qs, u"mpeg"_qs}, {u"video/mpeg"_qs}},
        {"public.mp3", "MP3 audio", {u"public.audio"_qs}, {u"mp3"_qs}, {u"audio/mpeg"_qs}},
        {"public.mpeg-4-audio", "MPEG-4 audio", {u"public.mpeg-4"_qs, u"public.audio"_qs}, {u"m4a"_qs},
            {u"audio/mp4"_qs}},
        {"public.text", "text", {u"public.data"_qs, u"public.content"_qs}, {}, {}},
        {"public.plain-text", "plain text", {u"public.text"_qs}, {u"txt"_qs, u"text"_qs}, {u"text/plain"_qs}},
        {"public.utf8-plain-text", "Unicode text (UTF-8)", {u"public.plain-text"_qs}, {}, {}},
        {"public.html", "HTML text", {u"public.text"_qs}, {u"html"_qs, u"htm"_qs}, {u"text/html"_qs}},
        {"public.json", "JSON", {u"public.text"_qs}, {u"json"_qs}, {u"application/json"_qs}},
        {"com.adobe.pdf", "PDF document", {u"public.data"_qs, u"public.composite-content"_qs}, {u"pdf"_qs},
            {u"application/pdf"_qs}},
    };
    return table;
}

} // namespace

// Returns a copy of the first row whose identifier matches without regard to case, so "PUBLIC.PNG"
// finds public.png.
std::optional<Entry> TypeIdentifierTable::find(const QString& identifier)
{
    for (const Entry& entry : entries()) {
        if (identifier.compare(QLatin1StringView(entry.identifier), Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

// Searches every extension of each row, not only the first, so "JPG" and "jpeg" both give
// public.jpeg. Rows with no extensions never match.
std::optional<QString> TypeIdentifierTable::identifierForExtension(const QString& extension)
{
    for (const Entry& entry : entries()) {
        if (entry.extensions.contains(extension, Qt::CaseInsensitive))
            return QString::fromLatin1(entry.identifier);
    }
    return std::nullopt;
}

// Walks depth first through the direct parents. For example, public.mpeg-4-audio against
// public.data goes public.mpeg-4 → public.movie → public.audiovisual-content → public.data and
// returns true. The table's parent chains must stay free of cycles for the recursion to end.
bool TypeIdentifierTable::conforms(const QString& identifier, const QString& parent)
{
    if (identifier.compare(parent, Qt::CaseInsensitive) == 0)
        return true;
    const auto entry = find(identifier);
    if (!entry)
        return false;
    return std::ranges::any_of(entry->conformsTo, [&](const QString& direct) { return conforms(direct, parent); });
}
