#pragma once

#include <QLocale>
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

    // The address a page's links resolve against: its own, so that a page in a language folder
    // reaches the shared style sheet as "../style.css".
    QUrl pageUrl(const QString& page) const;
    // Which file shows the page of that name in the locale's language: "{language}/{name}" when
    // a language folder ("de", "pt_BR") has it, else the name itself, the English page.
    QString localizedPage(const QString& name, const QLocale& locale) const;
    // True for a file: address of an existing file inside the folder.
    bool contains(const QUrl& url) const;
    // The text of the page of that name inside the folder, read as UTF-8; else why it cannot be.
    std::expected<QString, HelpPageError> readPage(const QString& name) const;

private:
    bool containsFile(const QString& path) const;

    QString m_path;
    QString m_canonicalPath; // empty when the folder does not exist
};
