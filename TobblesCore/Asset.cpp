#include "core/Asset.h"

#include "core/FileNames.h"
#include "core/Logger.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

// The lookups expect nothing here, not an error: a missing file is logged.
std::optional<QString> fileIn(const std::optional<QString>& folder, const QString& filename, const char* label)
{
    if (!folder)
        return std::nullopt;
    // A name that is not one plain file name never reaches the file system.
    if (FileNames::isPlainComponent(filename) && QFileInfo(*folder + filename).isFile())
        return *folder + filename;
    log().error([&]() -> QString { return QLatin1StringView(label) % *folder; });
    log().error([&]() -> QString { return u"filename:" % filename; });
    log().debug([&]() -> QString { return u"no such file: " % *folder % filename; });
    return std::nullopt;
}

// The screens and the sharing flows expect no bytes here, not an error: a read failure is logged.
std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log().error([&] { return file.errorString(); });
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

// The extensions are plain themselves, so of the names with one only the longest can be too long;
// checking that one alone keeps reading a stored list of favorites cheap.
bool Asset::isPlainName(const QString& name)
{
    static const QString longestExtension = u'.'
        + rawValue(
            std::ranges::max(AssetConfig::allFiletypes, {}, [](auto filetype) { return rawValue(filetype).size(); }));
    return FileNames::isPlainComponent(name) && FileNames::isPlainComponent(name % longestExtension);
}

QString Asset::filename() const
{
    return name % u'.' % rawValue(config.filetype);
}

QString Asset::remoteURL() const
{
    return config.remoteFolderURL() % QString::fromLatin1(QUrl::toPercentEncoding(filename()));
}

std::optional<QString> Asset::bundleFile() const
{
    return fileIn(config.bundleFolder(), filename(), "bundleFolder:");
}

std::optional<QString> Asset::installedFile() const
{
    return fileIn(config.assetFolder(), filename(), "installationFolder:");
}

std::optional<QString> Asset::tempFile() const
{
    return fileIn(config.tempFolder(), filename(), "tempFolder:");
}

// The screens expect nothing here, not an error: each missed place is logged.
std::optional<QString> Asset::localFile() const
{
    if (auto file = bundleFile())
        return file;
    log().info([] { return QStringLiteral("bundleFile missing, try installedFile"); });
    if (auto file = installedFile())
        return file;
    log().info([] { return QStringLiteral("installedFile missing, try tempFile"); });
    if (auto file = tempFile())
        return file;
    log().info([] { return QStringLiteral("tempFile missing! no local files found"); });
    return std::nullopt;
}

// The screens expect nothing here, not an error: the failure is logged.
std::optional<QByteArray> Asset::data() const
{
    const auto file = localFile();
    if (!file) {
        log().warning([] { return QStringLiteral("can't resolve path for localFile is nil"); });
        return std::nullopt;
    }
    return readWhole(*file);
}

std::optional<QImage> Asset::image() const
{
    const auto file = localFile();
    if (!file)
        return std::nullopt;
    const auto bytes = readWhole(*file);
    if (!bytes)
        return std::nullopt;
    for (const auto& coder : Platform::imageLoader().coders()) {
        if (!coder->canDecode(*bytes))
            continue;
        // The first frame alone: decoding the whole loop for it costs every frame's canvas.
        const auto decoder = coder->open(*bytes);
        if (!decoder)
            return std::nullopt;
        const auto first = (*decoder)->nextFrame();
        return first ? std::optional(first->image) : std::nullopt;
    }
    QImage decoded = QImage::fromData(*bytes);
    return decoded.isNull() ? std::nullopt : std::optional(decoded);
}

void to_json(nlohmann::ordered_json& json, const Asset& asset)
{
    json = nlohmann::ordered_json {
        {"id", asset.id.toString(QUuid::WithoutBraces).toUpper().toStdString()},
        {"name", asset.name.toStdString()},
        {"config", asset.config},
    };
}
