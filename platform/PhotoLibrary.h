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

// Where saved pictures and videos go, with albums. Saving never replaces a file already there.
class PhotoLibrary
{
public:
    virtual ~PhotoLibrary() = default;
    virtual PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) = 0;
    virtual PhotoAuthorizationStatus requestAuthorization(PhotoAccessLevel level) = 0;
    // Why access is not granted, in words that name the place; nothing when it is.
    virtual std::optional<QString> accessProblem() = 0;
    virtual std::expected<PhotoAsset, QString> saveFile(const QString& path, const std::optional<PhotoAlbum>& album)
        = 0;
    virtual std::optional<PhotoAlbum> findAlbum(const QString& title) = 0;
    virtual std::expected<PhotoAlbum, QString> createAlbum(const QString& title) = 0;
    virtual std::optional<PhotoAsset> asset(const QString& localIdentifier) = 0;
};
