#pragma once

#include "platform/PhotoLibrary.h"
#include "sharing/Extensions/MediaKind.h"

#include <QUrl>

#include <expected>
#include <optional>

// Saving files into the photo library, optionally into an album.
namespace PhotoLibraryExtensions {

struct CreationRequest
{
    QString path;
    MediaKind kind;
};

// Images and videos can be saved; any other file cannot.
std::optional<CreationRequest> creationRequest(const QUrl& fileUrl);
std::expected<PhotoAsset, PhotoLibraryError> saveAsset(PhotoLibrary& library, const QUrl& fileUrl);
std::expected<PhotoAsset, PhotoLibraryError> saveAsset(
    PhotoLibrary& library, const QUrl& fileUrl, const PhotoAlbum& album);
std::expected<PhotoAlbum, PhotoLibraryError> createAlbum(PhotoLibrary& library, const QString& albumName);
// The user album with that title; without a name, the library's own top level.
std::optional<PhotoAlbum> findAlbum(PhotoLibrary& library, const std::optional<QString>& name);

} // namespace PhotoLibraryExtensions
