#include "sharing/Extensions/MediaKind.h"

#include "sharing/Extensions/TypeIdentifierTable.h"
#include "sharing/Extensions/UTTypeConstants.h"

#include <QFileInfo>

MediaKind mediaKind(const UTType& typeIdentifier)
{
    if (typeIdentifier.conforms(kUTTypeImage))
        return MediaKind::image;
    if (typeIdentifier.conforms(kUTTypeVideo) || typeIdentifier.conforms(kUTTypeMovie))
        return MediaKind::video;
    if (typeIdentifier.conforms(kUTTypeAudio))
        return MediaKind::audio;
    return MediaKind::other;
}

MediaKind mediaKind(const QUrl& fileUrl)
{
    const auto identifier = TypeIdentifierTable::identifierForExtension(QFileInfo(fileUrl.path()).suffix());
    return identifier ? mediaKind(UTType {*identifier}) : MediaKind::other;
}

MediaKind mediaKind(AssetConfig::Filetype filetype)
{
    return mediaKind(UTType {typeIdentifier(filetype)});
}

QString typeIdentifier(AssetConfig::Filetype filetype)
{
    switch (filetype) {
    case AssetConfig::Filetype::GIF:
        return kUTTypeGIF.stringValue;
    case AssetConfig::Filetype::MP4:
        return kUTTypeMPEG4.stringValue;
    case AssetConfig::Filetype::PNG:
    case AssetConfig::Filetype::WEBP:
        break;
    }
    return kUTTypeImage.stringValue;
}
