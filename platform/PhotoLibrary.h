#pragma once

#include <QString>

#include <expected>
#include <optional>

enum class PhotoAccessLevel { addOnly = 1, readWrite = 2 };
enum class PhotoAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3, limited = 4 };

struct PhotoAlbum
{
    QString localIdentifier;
    QString title;
};

struct PhotoAsset
{
    QString localIdentifier; // stable: finds the same saved file again
    QString path;
};

// Why the photo library did not take a file, or cannot.
struct PhotoLibraryError
{
    enum class Code {
        noLibrary, // no place for the library is set
        accessDenied, // the library's folder, or the one it would be made in, takes no new file
        notAFolder, // a file stands where the library's folder, or one above it, would be
        albumMissing, // the album is gone, or is a link or a file
        badAlbumName, // a title that cannot name a folder of its own
        albumNotMade, // the album's folder cannot be made
        notMedia, // neither an image nor a video: nothing else is saved
        sourceUnreadable, // the file to save cannot be read
        writeFailed, // the copy could not be written whole
        noFreeName, // every name the file could take is taken
        assetMissing, // saved, but the library does not find the new asset
    };

    Code code;
    QString message;
};

// Where saved pictures and videos go, with albums. Saving never replaces a file already there.
class PhotoLibrary
{
public:
    virtual ~PhotoLibrary() = default;
    virtual PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) = 0;
    virtual PhotoAuthorizationStatus requestAuthorization(PhotoAccessLevel level) = 0;
    // Whether new files can be saved; when not, why, in words that name the place.
    virtual std::expected<void, PhotoLibraryError> checkAccess() = 0;
    virtual std::expected<PhotoAsset, PhotoLibraryError> saveFile(
        const QString& path, const std::optional<PhotoAlbum>& album)
        = 0;
    virtual std::optional<PhotoAlbum> findAlbum(const QString& title) = 0;
    virtual std::expected<PhotoAlbum, PhotoLibraryError> createAlbum(const QString& title) = 0;
    virtual std::optional<PhotoAsset> asset(const QString& localIdentifier) = 0;
};
