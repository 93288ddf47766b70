/*
 * Resolves help pages against one folder. The constructor fixes its cleaned absolute path and,
 * once, its canonical path. Every lookup then goes through containsFile, which accepts only an
 * existing regular file whose canonical path lies below the canonical folder. localizedPage and
 * readPage build on that test, while pageUrl forms addresses without it.
 */
#include "media/HelpFolder.h"

#include "core/Bundle.h"
#include "core/FileNames.h"
#include "core/LanguageMatch.h"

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

QUrl HelpFolder::pageUrl(const QString& page) const
{
    return QUrl::fromLocalFile(m_path + u'/' + page);
}

QString HelpFolder::localizedPage(const QString& name, const QLocale& locale) const
{
    // Only a plain page name has translations: "../x" must not land elsewhere by way of "de/".
    if (!FileNames::isPlainComponent(name))
        return name;
    // The candidate languages are the folder's subfolder names, sorted by name.
    const QStringList languages = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const std::optional<QString> language = LanguageMatch::best(locale, languages);
    if (!language)
        return name;
    const QString translated = *language + u'/' + name;
    // A translation is used only if its file passes the containment test; otherwise the English
    // page stands.
    return containsFile(QDir(m_path).filePath(translated)) ? translated : name;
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
    // Reading one byte past the limit detects an oversize page without reading all of it: a file
    // of exactly 2 MiB yields 2097152 bytes and passes.
    const QByteArray bytes = file.read(maxPageBytes + 1);
    if (bytes.size() > maxPageBytes)
        return refused(tooLarge, name + u" is larger than a page may be");
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return refused(notText, name + u" is not UTF-8 text");
    return text;
}
