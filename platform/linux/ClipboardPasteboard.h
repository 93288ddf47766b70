#pragma once

#include "platform/Pasteboard.h"

#include <optional>

// The desktop clipboard. A copy offers what FileMimeData makes of the file, pointing at a copy in a
// private folder that is kept until the next copy.
// The folder must be a real one of ours (no link, no one else's writes); the previous copy's file,
// known by the name recorded beside it, goes only once the clipboard has taken the new one.
class ClipboardPasteboard : public Pasteboard
{
public:
    explicit ClipboardPasteboard(QString folder);

    bool setFile(const QByteArray& data, const QString& mimeType, const QString& fileName) override;
    // Kept as a file too, so the clipboard process can serve it after the app has ended.
    bool setText(const QString& text) override;

    // A private folder for what the clipboard points at.
    static QString defaultFolder();

protected:
    // Puts the kept copy at path on the clipboard.
    virtual bool offer(const QByteArray& data, const QString& mimeType, const QString& path);

private:
    std::optional<QString> fileOnClipboard() const;
    void recordFileOnClipboard(const QString& fileName) const;

    QString m_folder;
};
