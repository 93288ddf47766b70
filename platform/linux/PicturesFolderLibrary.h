#pragma once

#include "platform/PhotoLibrary.h"

// The photo library as the user's pictures folder (XDG_PICTURES_DIR, else the one xdg-user-dirs
// names); an album is a subfolder. Access is granted when the folder exists, or can be made, and is
// writable. A local identifier is the file's path below the folder.
class PicturesFolderLibrary : public PhotoLibrary
{
public:
    PicturesFolderLibrary();
    explicit PicturesFolderLibrary(QString root);

    PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) override;
    PhotoAuthorizationStatus requestAuthorization(PhotoAccessLevel level) override;
    std::optional<QString> accessProblem() override;
    std::expected<PhotoAsset, QString> saveFile(const QString& path, const std::optional<PhotoAlbum>& album) override;
    std::optional<PhotoAlbum> findAlbum(const QString& title) override;
    std::expected<PhotoAlbum, QString> createAlbum(const QString& title) override;
    std::optional<PhotoAsset> asset(const QString& localIdentifier) override;

    const QString& root() const { return m_root; }

private:
    QString m_root;
};
