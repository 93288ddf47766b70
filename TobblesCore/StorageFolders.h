#pragma once

#include <QString>

#include <optional>

// The folders that hold asset files. Paths end with "/".
namespace StorageFolders {

inline constexpr auto installFolderName = "assets-app";

// The user's documents folder for the app (its data folder), resolved on every use.
QString documentsFolder();
// "assets-app" in the documents folder: made on first use and then reused.
std::optional<QString> installFolder();
// "assets-app" in the bundle, when the bundle has one.
std::optional<QString> bundleAssetsFolder();
// A private per-user folder in the system's temporary folder (/tmp when TMPDIR is unset, relative or
// missing), mode 0700; absent, with the reason logged, when it cannot be made or when what is there
// is a link, someone else's, or open to other users' writes.
std::optional<QString> tempRootFolder();

// A subfolder of parent; logged and absent when it does not exist / cannot be made.
std::optional<QString> existingSubfolder(const QString& parent, const QString& name);
std::optional<QString> createdSubfolder(const QString& parent, const QString& name);

} // namespace StorageFolders
