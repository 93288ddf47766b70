/*
 * Builds what the clipboard and drags offer for a file. Plain text goes as text alone; anything
 * else goes as its bytes under its own MIME type, plus the file's URL as a uri-list and in the
 * copied-files form.
 */
#include "platform/FileMimeData.h"

#include <QMimeData>
#include <QUrl>

namespace {
constexpr auto textMimeType = "text/plain";
constexpr auto uriList = "text/uri-list";
constexpr auto copiedFiles = "x-special/gnome-copied-files";
} // namespace

QStringList FileMimeData::formats(const QString& mimeType)
{
    if (mimeType == QLatin1StringView(textMimeType))
        return {mimeType};
    return {mimeType, QLatin1StringView(uriList), QLatin1StringView(copiedFiles)};
}

QByteArray FileMimeData::value(
    const QString& format, const QByteArray& data, const QString& mimeType, const QString& path)
{
    const QByteArray url = QUrl::fromLocalFile(path).toEncoded();
    if (format == mimeType)
        return data;
    if (format == QLatin1StringView(uriList))
        return url + "\r\n";
    if (format == QLatin1StringView(copiedFiles))
        return "copy\n" + url;
    // A format not in the list gets an empty array.
    return {};
}

QMimeData* FileMimeData::make(const QByteArray& data, const QString& mimeType, const QString& path)
{
    // Returned without a parent; the caller owns it.
    auto* mime = new QMimeData;
    if (mimeType == QLatin1StringView(textMimeType)) {
        mime->setText(QString::fromUtf8(data));
        return mime;
    }
    for (const QString& format : formats(mimeType))
        mime->setData(format, value(format, data, mimeType, path));
    return mime;
}
