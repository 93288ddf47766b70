#pragma once

#include "platform/PhotoLibrary.h"

// The photo library as the user's pictures folder (XDG_PICTURES_DIR when it is an absolute path,
// else the one xdg-user-dirs names); an album is a subfolder. Access is granted when the folder
// exists, or can be made, and is writable. A local identifier is the file's path below the folder.
// The pictures folder may be the user's link to another place; an album must be a real folder, and
// a save never writes through a link or over a file already there.
class PicturesFolderLibrary : public PhotoLibrary
{
public:
    PicturesFolderLibrary();
    explicit PicturesFolderLibrary(const QString& root);

    PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) override;
    PhotoAuthorizationStatus requestAuthorization(PhotoAccessLevel level) override;
    std::expected<void, PhotoLibraryError> checkAccess() override;
    std::expected<PhotoAsset, PhotoLibraryError> saveFile(
        const QString& path, const std::optional<PhotoAlbum>& album) override;
    std::optional<PhotoAlbum> findAlbum(const QString& title) override;
    std::expected<PhotoAlbum, PhotoLibraryError> createAlbum(const QString& title) override;
    std::optional<PhotoAsset> asset(const QString& localIdentifier) override;

    const QString& root() const { return m_root; }

protected:
    // link(2): 0, or the error number. File systems without hard links (vfat, exFAT, some network
    // mounts) answer that they cannot.
    virtual int hardLink(const QByteArray& from, const QByteArray& to);

private:
    QString m_root;
};
