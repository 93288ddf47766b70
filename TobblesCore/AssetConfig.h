#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

// Which variant of a tobble's media: file type, pixel size and background treatment.
struct AssetConfig
{
    enum class Filetype { GIF, PNG, MP4, WEBP };
    enum class Size { small, medium, large, square, letterbox, vertical, facebook };
    enum class Type { alpha, matted, placeholder };

    static constexpr std::array allFiletypes {Filetype::GIF, Filetype::PNG, Filetype::MP4, Filetype::WEBP};
    static constexpr std::array allSizes {
        Size::small, Size::medium, Size::large, Size::square, Size::letterbox, Size::vertical, Size::facebook};
    static constexpr std::array allTypes {Type::alpha, Type::matted, Type::placeholder};

    Filetype filetype;
    Size size;
    Type type;

    bool operator==(const AssetConfig&) const = default;

    // "{filetype}-{type}-{size}", or "{filetype}-{type}" for placeholders.
    QString folderName() const;
    // The asset server's folder of this variant: base + "{filetype}/{size}-{type}/".
    QString remoteFolderURL() const;
    // This variant's folders ("/"-terminated paths); absent when missing (bundle) or not creatable,
    // the failure logged: the asset lookups take absent as "not here".
    std::optional<QString> bundleFolder() const;
    std::optional<QString> assetFolder() const;
    std::optional<QString> tempFolder() const;
};

QString rawValue(AssetConfig::Filetype filetype);
QString rawValue(AssetConfig::Size size);
QString rawValue(AssetConfig::Type type);
std::optional<AssetConfig::Filetype> filetypeFromRawValue(const QString& raw);
std::optional<AssetConfig::Size> sizeFromRawValue(const QString& raw);
std::optional<AssetConfig::Type> typeFromRawValue(const QString& raw);

// The MIME type a server should send for a file type.
QByteArray mimeType(AssetConfig::Filetype filetype);

inline constexpr AssetConfig placeholderImageConfig {
    AssetConfig::Filetype::PNG, AssetConfig::Size::medium, AssetConfig::Type::placeholder};
inline constexpr AssetConfig gridAnimationConfig {
    AssetConfig::Filetype::WEBP, AssetConfig::Size::small, AssetConfig::Type::matted};
// The grid's animation for cells of more than 200 device pixels: twice the size, on no matte.
inline constexpr AssetConfig largeGridAnimationConfig {
    AssetConfig::Filetype::WEBP, AssetConfig::Size::large, AssetConfig::Type::alpha};

// Coded form: "filetype", "size", "type", each the raw value.
void to_json(nlohmann::ordered_json& json, const AssetConfig& config);
void from_json(const nlohmann::ordered_json& json, AssetConfig& config);
