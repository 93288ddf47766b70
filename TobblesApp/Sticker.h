#pragma once

#include "app/MSSticker.h"

// The app's own sticker type; it adds nothing to the message sticker.
class Sticker : public MSSticker
{
public:
    static std::expected<Sticker, Error> make(const QUrl& fileUrl, const QString& localizedDescription);
    Sticker(QUrl fileUrl, QString identifier, QString localizedDescription);

private:
    explicit Sticker(MSSticker sticker);
};
