#include "media/HelpFolder.h"

#include "core/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

HelpFolder HelpFolder::bundled()
{
    return HelpFolder(QDir(Bundle::root()).filePath(QStringLiteral("www")));
}

HelpFolder::HelpFolder(const QString& path)
    : m_path(QDir::cleanPath(QDir(path).absolutePath()))
    , m_canonicalPath(QFileInfo(path).isDir() ? QFileInfo(path).canonicalFilePath() : QString())
{
}

QUrl HelpFolder::baseUrl() const
{
    return QUrl::fromLocalFile(m_path + u'/');
}

bool HelpFolder::contains(const QUrl& url) const
{
    return url.isLocalFile() && containsFile(url.toLocalFile());
}

bool HelpFolder::containsFile(const QString& path) const
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath(); // empty when missing
    return !m_canonicalPath.isEmpty() && file.isFile() && canonical.startsWith(m_canonicalPath + u'/');
}

std::expected<QString, HelpPageError> HelpFolder::readPage(const QString& name) const
{
    using enum HelpPageError::Code;
    const auto refused = [](HelpPageError::Code code, QString message) {
        return std::unexpected(HelpPageError {code, std::move(message)});
    };
    // An absolute name or one with ".." lands outside, and so does a symlink out.
    const QString path = QDir(m_path).filePath(name);
    if (name.isEmpty() || !containsFile(path))
        return refused(notInside, name + u" is not a page inside " + m_path);
    QFile file(QFileInfo(path).canonicalFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return refused(unreadable, name + u": " + file.errorString());
    const QByteArray bytes = file.read(maxPageBytes + 1);
    if (bytes.size() > maxPageBytes)
        return refused(tooLarge, name + u" is larger than a page may be");
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return refused(notText, name + u" is not UTF-8 text");
    return text;
}
