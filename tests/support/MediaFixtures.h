#pragma once

#include "core/AssetConfig.h"

#include <QByteArray>
#include <QString>

namespace MediaFixtures {

// A small file of the type that the downloader takes as whole; the tag travels inside it (a
// comment, a text chunk, a free box, an extra chunk), so a test tells its files apart.
QByteArray wholeFile(AssetConfig::Filetype filetype, const QByteArray& tag = {});

// Writes a playable MP4 of about that length to path (an H.264 test picture with an AAC tone),
// made by ffmpeg; false when it could not.
bool writeClip(const QString& path, int milliseconds);

} // namespace MediaFixtures
