#pragma once

#include <QByteArray>
#include <QString>

// The clipboard other applications paste from.
class Pasteboard
{
public:
    virtual ~Pasteboard() = default;
    // Replaces the clipboard with a file's bytes under its MIME type; false when it could not.
    virtual bool setFile(const QByteArray& data, const QString& mimeType, const QString& fileName) = 0;
    // Replaces the clipboard with plain text; false when it could not.
    virtual bool setText(const QString& text) = 0;
};
