/*
 * Turns the three parts of an AssetConfig into their raw strings and back, and uses them to build
 * the variant's folder name, remote folder address and local folders. Filetype strings come from
 * the file type table's extension and the rest from switches. Parsing tries each case of the all*
 * arrays against rawValue, so it matches what rawValue produces. The folder lookups take a parent
 * from StorageFolders and then a subfolder named by folderName(), logging any failure and
 * returning absent.
 */
#include "core/AssetConfig.h"

#include "core/AssetServerConfig.h"
#include "core/FileTypeTable.h"
#include "core/Logger.h"
#include "core/StorageFolders.h"

namespace {

// The asset lookups expect no folder here, not an error: the failure is logged.
std::optional<QString> loggedAbsent(const std::expected<QString, FolderError>& folder)
{
    if (folder)
        return *folder;
    log().error([&] { return folder.error().message; });
    return std::nullopt;
}

// Linear search in array order: the first case whose raw value matches wins. QString comparison is
// case-sensitive, so differently cased input finds nothing.
template <typename Enum, std::size_t N>
std::optional<Enum> fromRaw(const std::array<Enum, N>& cases, const QString& raw)
{
    for (Enum value : cases) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(AssetConfig::Filetype filetype)
{
    return FileTypeTable::latin1(FileTypeTable::row(filetype).extension);
}

QString rawValue(AssetConfig::Size size)
{
    switch (size) {
    case AssetConfig::Size::small:
        return QStringLiteral("200x200");
    case AssetConfig::Size::medium:
        return QStringLiteral("300x300");
    case AssetConfig::Size::large:
        return QStringLiteral("400x400");
    case AssetConfig::Size::square:
        return QStringLiteral("square");
    case AssetConfig::Size::letterbox:
        return QStringLiteral("letterbox");
    case AssetConfig::Size::vertical:
        return QStringLiteral("vertical");
    case AssetConfig::Size::facebook:
        // facebook falls through to the last return so that every path returns a value.
        break;
    }
    return QStringLiteral("facebook");
}

QString rawValue(AssetConfig::Type type)
{
    switch (type) {
    case AssetConfig::Type::alpha:
        return QStringLiteral("alpha");
    case AssetConfig::Type::matted:
        return QStringLiteral("matted");
    case AssetConfig::Type::placeholder:
        break;
    }
    return QStringLiteral("placeholder");
}

std::optional<AssetConfig::Filetype> filetypeFromRawValue(const QString& raw)
{
    return fromRaw(AssetConfig::allFiletypes, raw);
}

std::optional<AssetConfig::Size> sizeFromRawValue(const QString& raw)
{
    return fromRaw(AssetConfig::allSizes, raw);
}

std::optional<AssetConfig::Type> typeFromRawValue(const QString& raw)
{
    return fromRaw(AssetConfig::allTypes, raw);
}

QByteArray mimeType(AssetConfig::Filetype filetype)
{
    return QByteArray::fromStdString(std::string(FileTypeTable::row(filetype).mimeType));
}

QString AssetConfig::folderName() const
{
    // A placeholder's folder leaves out the size, so placeholder configs of one filetype but
    // different sizes share one folder.
    if (type == Type::placeholder)
        return rawValue(filetype) % u'-' % rawValue(type);
    return rawValue(filetype) % u'-' % rawValue(type) % u'-' % rawValue(size);
}

QString AssetConfig::remoteFolderURL() const
{
    // Unlike folderName, this puts size before type and keeps the size for placeholders. For
    // placeholderImageConfig it gives base + extension + "/300x300-placeholder/".
    return assetServerBaseURL() % rawValue(filetype) % u'/' % rawValue(size) % u'-' % rawValue(type) % u'/';
}

std::optional<QString> AssetConfig::bundleFolder() const
{
    // A bundle without asset folders is no failure: nothing to log.
    const auto parent = StorageFolders::bundleAssetsFolder();
    if (!parent)
        return std::nullopt;
    return loggedAbsent(StorageFolders::existingSubfolder(*parent, folderName()));
}

std::optional<QString> AssetConfig::assetFolder() const
{
    const auto parent = StorageFolders::installFolder();
    // When installFolder fails, its own error is passed on, so loggedAbsent logs that error rather
    // than one about the subfolder.
    return loggedAbsent(parent ? StorageFolders::createdSubfolder(*parent, folderName()) : parent);
}

std::optional<QString> AssetConfig::tempFolder() const
{
    const auto parent = StorageFolders::tempRootFolder();
    return loggedAbsent(parent ? StorageFolders::createdSubfolder(*parent, folderName()) : parent);
}

void to_json(nlohmann::ordered_json& json, const AssetConfig& config)
{
    json = nlohmann::ordered_json {
        {"filetype", rawValue(config.filetype).toStdString()},
        {"size", rawValue(config.size).toStdString()},
        {"type", rawValue(config.type).toStdString()},
    };
}

// nlohmann fixes this callback's signature, so a value it cannot take throws; the caller's catch
// turns that into an error value.
void from_json(const nlohmann::ordered_json& json, AssetConfig& config)
{
    // json.at throws on a missing key and get<std::string> throws on a non-string value; both
    // leave this function the same way the unknown-value error below does.
    const auto filetype = filetypeFromRawValue(QString::fromStdString(json.at("filetype").get<std::string>()));
    const auto size = sizeFromRawValue(QString::fromStdString(json.at("size").get<std::string>()));
    const auto type = typeFromRawValue(QString::fromStdString(json.at("type").get<std::string>()));
    if (!filetype || !size || !type)
        throw nlohmann::json::other_error::create(501, "unknown asset configuration value", &json);
    // config is assigned only after all three parts parse, so a throw leaves it unchanged.
    config = {*filetype, *size, *type};
}
