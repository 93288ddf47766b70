#pragma once

#include "core/FolderError.h"

#include <QString>

#include <expected>

// Folders of our own. A folder that a link redirects, or that someone else could plant files in,
// is refused, so nothing we write or clean up there can reach another file.
namespace PrivateFolder {

// Makes the folder and any missing parents, each private to the user (0700); folders already there
// stay as they are. Why not, when it could not.
std::expected<void, FolderError> make(const QString& path);

// verify() on the folder, made by make() when it is missing.
std::expected<void, FolderError> ensure(const QString& path);

// The folder must be a real directory (not a link) owned by the user that nobody else may write
// to; one that others may only read or enter is narrowed to 0700. Why not, when it is refused.
std::expected<void, FolderError> verify(const QString& path);

// As verify(), but for a folder we did not make: one that others may read or enter is refused and
// left as it is.
std::expected<void, FolderError> check(const QString& path);

} // namespace PrivateFolder
