#pragma once

#include "core/AssetConfig.h"

#include <QByteArray>

namespace MediaFixtures {

// A small file of the type that the downloader takes as whole; the tag travels inside it (a
// comment, a text chunk, a free box, an extra chunk), so a test tells its files apart.
QByteArray wholeFile(AssetConfig::Filetype filetype, const QByteArray& tag = {});

} // namespace MediaFixtures
