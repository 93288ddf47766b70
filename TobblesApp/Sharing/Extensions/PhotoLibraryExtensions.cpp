/*
 * Saves local image and video files into the photo library, optionally into an album. Every save
 * first passes the URL through creationRequest and then hands the path to the library. The album
 * form turns the top-level album into no folder and reads the saved asset back by its identifier,
 * so the caller gets the library's own record.
 */
#include "sharing/Extensions/PhotoLibraryExtensions.h"

namespace {

// The library's top level is the album with no identifier.
std::optional<PhotoAlbum> folderOf(const PhotoAlbum& album)
{
    return album.localIdentifier.isEmpty() ? std::nullopt : std::optional(album);
}

std::unexpected<PhotoLibraryError> notMedia(const QUrl& fileUrl)
{
    return std::unexpected(
        PhotoLibraryError {PhotoLibraryError::Code::notMedia, u"not an image or a video: " % fileUrl.toString()});
}

} // namespace

// Non-local URLs, unknown extensions and any other kind, such as .mp3 audio, yield nothing.
std::optional<PhotoLibraryExtensions::CreationRequest> PhotoLibraryExtensions::creationRequest(const QUrl& fileUrl)
{
    const MediaKind kind = mediaKind(fileUrl);
    if (!fileUrl.isLocalFile() || (kind != MediaKind::image && kind != MediaKind::video))
        return std::nullopt;
    return CreationRequest {fileUrl.toLocalFile(), kind};
}

// Saves at the library's top level, and any saveFile failure is returned as it is.
std::expected<PhotoAsset, PhotoLibraryError> PhotoLibraryExtensions::saveAsset(
    PhotoLibrary& library, const QUrl& fileUrl)
{
    const auto request = creationRequest(fileUrl);
    if (!request)
        return notMedia(fileUrl);
    return library.saveFile(request->path, std::nullopt);
}

std::expected<PhotoAsset, PhotoLibraryError> PhotoLibraryExtensions::saveAsset(
    PhotoLibrary& library, const QUrl& fileUrl, const PhotoAlbum& album)
{
    const auto request = creationRequest(fileUrl);
    if (!request)
        return notMedia(fileUrl);
    const auto saved = library.saveFile(request->path, folderOf(album));
    if (!saved)
        return std::unexpected(saved.error());
    // A save that succeeded but whose asset the library then cannot find is reported as
    // assetMissing.
    if (auto asset = library.asset(saved->localIdentifier))
        return *asset;
    return std::unexpected(PhotoLibraryError {
        PhotoLibraryError::Code::assetMissing, u"the library does not find the saved " % saved->localIdentifier});
}

std::expected<PhotoAlbum, PhotoLibraryError> PhotoLibraryExtensions::createAlbum(
    PhotoLibrary& library, const QString& albumName)
{
    return library.createAlbum(albumName);
}

// A missing name gives a default album, which saveAsset sends to the top level as long as its
// identifier is empty.
std::optional<PhotoAlbum> PhotoLibraryExtensions::findAlbum(PhotoLibrary& library, const std::optional<QString>& name)
{
    if (!name)
        return PhotoAlbum {};
    return library.findAlbum(*name);
}
