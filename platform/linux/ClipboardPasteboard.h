#pragma once

#include "platform/Pasteboard.h"

#include <optional>

class QMimeData;

// The desktop clipboard. Linux applications paste files far more reliably than raw bytes, so a
// copy offers the bytes under their MIME type and also the file itself (text/uri-list and the
// file-manager form), pointing at a copy in a private folder that is kept until the next copy.
// Never image data: that would add a PNG of the first frame, and apps would paste that.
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
    // What other applications find on the clipboard for the file at path: plain text as text
    // alone, any other type as its bytes and the file.
    static QMimeData* mimeData(const QByteArray& data, const QString& mimeType, const QString& path);

protected:
    // Puts the kept copy at path on the clipboard.
    virtual bool offer(const QByteArray& data, const QString& mimeType, const QString& path);

private:
    std::optional<QString> fileOnClipboard() const;
    void recordFileOnClipboard(const QString& fileName) const;

    QString m_folder;
};
