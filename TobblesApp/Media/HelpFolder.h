#pragma once

#include <QString>
#include <QUrl>

#include <expected>

// Why a help page cannot be shown.
struct HelpPageError
{
    enum class Code {
        notInside, // empty, missing, or resolving to a place outside the folder
        unreadable,
        tooLarge,
        notText, // not UTF-8
    };
    Code code;
    QString message;
};

// The folder the help pages live in, and the one test every page, file and address of theirs
// passes: whether it resolves (symlinks followed) to a file inside that folder.
class HelpFolder
{
public:
    // WebEngine shows no HTML string larger than this.
    static constexpr qint64 maxPageBytes = qint64 {2} * 1024 * 1024;

    // The bundle's "www" folder.
    static HelpFolder bundled();
    explicit HelpFolder(const QString& path);

    // The folder, as the base address of its pages.
    QUrl baseUrl() const;
    // True for a file: address of an existing file inside the folder.
    bool contains(const QUrl& url) const;
    // The text of the page of that name inside the folder, read as UTF-8; else why it cannot be.
    std::expected<QString, HelpPageError> readPage(const QString& name) const;

private:
    bool containsFile(const QString& path) const;

    QString m_path;
    QString m_canonicalPath; // empty when the folder does not exist
};
