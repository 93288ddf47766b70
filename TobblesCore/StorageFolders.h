#pragma once

#include "core/FolderError.h"

#include <QString>

#include <expected>
#include <optional>

// The folders that hold asset files. Paths end with "/".
namespace StorageFolders {

inline constexpr auto installFolderName = "assets-app";

// The user's documents folder for the app (its data folder), resolved on every use.
QString documentsFolder();
// "assets-app" in the documents folder: made on first use and then reused.
std::expected<QString, FolderError> installFolder();
// "assets-app" in the bundle, when the bundle has one.
std::optional<QString> bundleAssetsFolder();
// A private per-user folder in the system's temporary folder (/tmp when TMPDIR is unset, relative or
// missing), mode 0700; an error when it cannot be made or when what is there is a link, someone
// else's, or open to other users' writes.
std::expected<QString, FolderError> tempRootFolder();

// A subfolder of parent; an error when it does not exist / cannot be made.
std::expected<QString, FolderError> existingSubfolder(const QString& parent, const QString& name);
std::expected<QString, FolderError> createdSubfolder(const QString& parent, const QString& name);

} // namespace StorageFolders
