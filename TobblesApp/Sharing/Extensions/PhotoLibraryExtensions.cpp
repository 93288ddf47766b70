#include "sharing/Extensions/PhotoLibraryExtensions.h"

#include "core/Logger.h"

namespace {

// The library's top level is the album with no identifier.
std::optional<PhotoAlbum> folderOf(const PhotoAlbum& album)
{
    return album.localIdentifier.isEmpty() ? std::nullopt : std::optional(album);
}

} // namespace

std::optional<PhotoLibraryExtensions::CreationRequest> PhotoLibraryExtensions::creationRequest(const QUrl& fileUrl)
{
    const MediaKind kind = mediaKind(fileUrl);
    if (!fileUrl.isLocalFile() || (kind != MediaKind::image && kind != MediaKind::video))
        return std::nullopt;
    return CreationRequest {fileUrl.toLocalFile(), kind};
}

std::expected<PhotoAsset, PhotoLibraryError> PhotoLibraryExtensions::saveAsset(
    PhotoLibrary& library, const QUrl& fileUrl)
{
    const auto request = creationRequest(fileUrl);
    if (!request) {
        return std::unexpected(
            PhotoLibraryError {PhotoLibraryError::Code::notMedia, u"not an image or a video: " % fileUrl.toString()});
    }
    return library.saveFile(request->path, std::nullopt);
}

std::optional<PhotoAsset> PhotoLibraryExtensions::saveAsset(
    PhotoLibrary& library, const QUrl& fileUrl, const PhotoAlbum& album)
{
    const auto request = creationRequest(fileUrl);
    if (!request)
        return std::nullopt;
    auto saved = library.saveFile(request->path, folderOf(album));
    if (!saved) {
        log().error([&] { return saved.error().message; });
        return std::nullopt;
    }
    return library.asset(saved->localIdentifier);
}

std::optional<PhotoAlbum> PhotoLibraryExtensions::createAlbum(PhotoLibrary& library, const QString& albumName)
{
    auto album = library.createAlbum(albumName);
    if (!album) {
        log().error([&] { return album.error().message; });
        return std::nullopt;
    }
    return *album;
}

std::optional<PhotoAlbum> PhotoLibraryExtensions::findAlbum(PhotoLibrary& library, const std::optional<QString>& name)
{
    if (!name)
        return PhotoAlbum {};
    return library.findAlbum(*name);
}
