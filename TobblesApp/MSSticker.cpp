/*
 * Checks a sticker file before making an MSSticker. It must be a local regular file of at most
 * maxFileBytes, readable, and starting with an accepted image signature. Each failure returns an
 * Error with its own code and message, and success gets a fresh UUID without braces as its
 * identifier.
 */
#include "app/MSSticker.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {
bool isAcceptedImage(const QByteArray& head)
{
    // Twelve bytes suffice because the longest test reads bytes 8 to 11, after the RIFF tag; a
    // shorter head simply fails every test.
    return head.startsWith("\x89PNG\r\n\x1a\n") || head.startsWith("GIF87a") || head.startsWith("GIF89a")
        || head.startsWith("\xff\xd8\xff") || (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP");
}
} // namespace

std::expected<MSSticker, MSSticker::Error> MSSticker::make(const QUrl& fileUrl, const QString& localizedDescription)
{
    const QString path = fileUrl.toLocalFile();
    const QFileInfo info(path);
    if (!fileUrl.isLocalFile() || !info.isFile())
        return std::unexpected(Error {Error::Code::missing, u"no sticker file at " % fileUrl.toString()});
    if (info.size() > maxFileBytes)
        return std::unexpected(Error {Error::Code::tooLarge, u"sticker file larger than 500 KB: " % path});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(Error {Error::Code::unreadable, u"cannot read " % path % u": " % file.errorString()});
    if (!isAcceptedImage(file.read(12)))
        return std::unexpected(Error {Error::Code::unsupportedType, u"not a PNG, GIF, JPEG or WebP image: " % path});
    return MSSticker(fileUrl, QUuid::createUuid().toString(QUuid::WithoutBraces), localizedDescription);
}

MSSticker::MSSticker(QUrl fileUrl, QString identifier, QString localizedDescription)
    : m_fileUrl(std::move(fileUrl))
    , m_identifier(std::move(identifier))
    , m_description(std::move(localizedDescription))
{
}
