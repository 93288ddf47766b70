#pragma once

#include "core/AssetConfig.h"

#include <QByteArray>
#include <QString>

#include <expected>

// Whether bytes are one whole file of a type: its signature at the start and, where the container
// records its own length (GIF blocks, PNG chunks, MP4 top-level boxes, the RIFF size of WebP),
// nothing missing and nothing after its end. Cheap: it follows lengths, it decodes nothing.
namespace AssetBytes {

// Why bytes are not one whole file of a type.
struct Error
{
    enum class Code {
        otherType, // the signature of another type, or none
        cutShort, // it ends before its own structure does
        trailing, // bytes after its end
        damaged, // a structure that cannot be followed
    };

    Code code;
    QString message; // in words for the user
};

std::expected<void, Error> check(AssetConfig::Filetype filetype, const QByteArray& bytes);

} // namespace AssetBytes
