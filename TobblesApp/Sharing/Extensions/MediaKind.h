#pragma once

#include "core/AssetConfig.h"
#include "core/FileTypeTable.h"
#include "sharing/Extensions/UTType.h"

#include <QUrl>

// What a type is, as far as saving and copying care: the first of image, video (or movie) and
// audio that it conforms to.
MediaKind mediaKind(const UTType& typeIdentifier);
// By the file name's extension; an extension with no known type is other.
MediaKind mediaKind(const QUrl& fileUrl);

// The kind of an asset's file type, from the file type table.
MediaKind mediaKind(AssetConfig::Filetype filetype);

// The type identifier of an asset's file type, from the file type table: GIF and MPEG-4 by name,
// PNG and WebP as images.
QString typeIdentifier(AssetConfig::Filetype filetype);
