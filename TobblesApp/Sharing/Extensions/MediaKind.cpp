/*
 * Maps type identifiers, file URLs and asset file types to a MediaKind. The URL form looks up the
 * file's extension in TypeIdentifierTable and then tests conformance, while file types are read
 * straight from the file type table.
 */
#include "sharing/Extensions/MediaKind.h"

#include "sharing/Extensions/TypeIdentifierTable.h"
#include "sharing/Extensions/UTTypeConstants.h"

#include <QFileInfo>

// The order of the tests decides mixed types: public.mpeg-4-audio reaches public.movie through
// public.mpeg-4, so it is classed as video before the audio test is reached.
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
    return FileTypeTable::row(filetype).mediaKind;
}

QString typeIdentifier(AssetConfig::Filetype filetype)
{
    return FileTypeTable::latin1(FileTypeTable::row(filetype).typeIdentifier);
}
