/*
 * Builds the app's sticker from a file by passing MSSticker::make's result through: its error
 * unchanged, or its sticker moved into a Sticker.
 */
#include "app/Sticker.h"

std::expected<Sticker, MSSticker::Error> Sticker::make(const QUrl& fileUrl, const QString& localizedDescription)
{
    auto sticker = MSSticker::make(fileUrl, localizedDescription);
    if (!sticker)
        return std::unexpected(sticker.error());
    return Sticker(std::move(*sticker));
}

Sticker::Sticker(QUrl fileUrl, QString identifier, QString localizedDescription)
    : MSSticker(std::move(fileUrl), std::move(identifier), std::move(localizedDescription))
{
}

Sticker::Sticker(MSSticker sticker)
    : MSSticker(std::move(sticker))
{
}
