#pragma once

#include "core/AssetConfig.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Whether bytes are one whole file of a type: its signature at the start and, where the container
// records its own length (GIF blocks, PNG chunks, MP4 top-level boxes, the RIFF size of WebP),
// nothing missing and nothing after its end. Cheap: it follows lengths, it decodes nothing.
namespace AssetBytes {

// Why the bytes are not a whole file of that type, in words for the user; nothing when they are.
std::optional<QString> problem(AssetConfig::Filetype filetype, const QByteArray& bytes);

} // namespace AssetBytes
