#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QMimeData;

// What other applications are offered for a file, on the clipboard and in a drag. Linux applications
// take files far more reliably than raw bytes, so a file comes as its bytes under its MIME type and
// also as the file itself (text/uri-list and the file managers' form); plain text comes as text
// alone. Never image data: that would add a PNG of the first frame, and apps would take that.
namespace FileMimeData {
QStringList formats(const QString& mimeType);
// What is offered under one of those formats for the file at path.
QByteArray value(const QString& format, const QByteArray& data, const QString& mimeType, const QString& path);
// All of it at once, for the clipboard.
QMimeData* make(const QByteArray& data, const QString& mimeType, const QString& path);
} // namespace FileMimeData
