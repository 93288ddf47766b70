#pragma once

#include <QByteArray>

namespace Fingerprint {
// A digest of everything that decides the bytes the generator writes: its sources, Qt (which
// rasterises), libwebp and ffmpeg (which encode). Equal fingerprints draw equal asset trees.
QByteArray current();
} // namespace Fingerprint
