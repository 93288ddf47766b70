#include "linux/ClipboardPasteboard.h"

#include "core/FileNames.h"
#include "core/Logger.h"
#include "core/PrivateFolder.h"
#include "platform/FileMimeData.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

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

bool ClipboardPasteboard::offer(const QByteArray& data, const QString& mimeType, const QString& path)
{
    QGuiApplication::clipboard()->setMimeData(FileMimeData::make(data, mimeType, path));
    return true;
}
