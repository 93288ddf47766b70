#include "linux/ClipboardPasteboard.h"

#include "core/FileNames.h"
#include "core/Logger.h"
#include "core/PrivateFolder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Beside the copies: the name of the one on the clipboard, so the next copy, perhaps made by
// another process, removes that file and nothing else.
constexpr auto recordName = ".on-clipboard";
constexpr auto textMimeType = "text/plain";
constexpr auto textFileName = "copied-text.txt";
} // namespace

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
    if (const auto verified = PrivateFolder::ensure(m_folder); !verified) {
        log().error([&]() -> QString { return u"refusing the clipboard folder: " % verified.error().message; });
        return false;
    }
    const QDir folder(m_folder);
    const std::optional<QString> previous = fileOnClipboard();
    QSaveFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return false;
    if (!offer(data, mimeType, file.fileName())) {
        if (previous != fileName)
            QFile::remove(file.fileName());
        return false;
    }
    // The previous copy is no longer on the clipboard now that this one is.
    if (previous && previous != fileName)
        QFile::remove(folder.filePath(*previous));
    recordFileOnClipboard(fileName);
    return true;
}

bool ClipboardPasteboard::setText(const QString& text)
{
    return setFile(text.toUtf8(), QLatin1StringView(textMimeType), QLatin1StringView(textFileName));
}

std::optional<QString> ClipboardPasteboard::fileOnClipboard() const
{
    QFile record(QDir(m_folder).filePath(QLatin1StringView(recordName)));
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString name = QString::fromUtf8(record.read(1024));
    if (!FileNames::isPlainComponent(name) || name.startsWith(u'.'))
        return std::nullopt;
    return name;
}

void ClipboardPasteboard::recordFileOnClipboard(const QString& fileName) const
{
    QSaveFile record(QDir(m_folder).filePath(QLatin1StringView(recordName)));
    if (record.open(QIODevice::WriteOnly)) {
        record.write(fileName.toUtf8());
        record.commit();
    }
}

QMimeData* ClipboardPasteboard::mimeData(const QByteArray& data, const QString& mimeType, const QString& path)
{
    auto* mime = new QMimeData;
    if (mimeType == QLatin1StringView(textMimeType)) {
        mime->setText(QString::fromUtf8(data));
        return mime;
    }
    const QUrl url = QUrl::fromLocalFile(path);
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
