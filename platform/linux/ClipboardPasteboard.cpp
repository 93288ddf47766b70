#include "linux/ClipboardPasteboard.h"

#include "core/FileNames.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

ClipboardPasteboard::ClipboardPasteboard(QString folder)
    : m_folder(std::move(folder))
{
}

QString ClipboardPasteboard::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"clipboard"_qs);
}

bool ClipboardPasteboard::setFile(const QByteArray& data, const QString& mimeType, const QString& fileName)
{
    // One visible file name: nothing that leaves the folder or hides in it.
    if (!FileNames::isPlainComponent(fileName) || fileName.startsWith(u'.'))
        return false;
    QDir folder(m_folder);
    if (!folder.mkpath(u"."_qs))
        return false;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The previous copy is no longer on the clipboard once this one is.
    for (const QFileInfo& old : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        QFile::remove(old.filePath());
    QSaveFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return false;
    return offer(data, mimeType, file.fileName());
}

QMimeData* ClipboardPasteboard::mimeData(const QByteArray& data, const QString& mimeType, const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    auto* mime = new QMimeData;
    mime->setData(mimeType, data);
    mime->setData(u"text/uri-list"_qs, url.toEncoded() + "\r\n");
    mime->setData(u"x-special/gnome-copied-files"_qs, "copy\n" + url.toEncoded());
    return mime;
}

bool ClipboardPasteboard::offer(const QByteArray& data, const QString& mimeType, const QString& path)
{
    QGuiApplication::clipboard()->setMimeData(mimeData(data, mimeType, path));
    return true;
}
