#pragma once

#include "core/AssetConfig.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Where one asset can be sent. Stored as the case index (0 to 13).
enum class SharingService : quint8 {
    copyGif,
    copyVideo,
    downloadGif,
    downloadVideo,
    ios,
    snapchat,
    iMessage,
    facebook,
    messenger,
    instagram,
    whatsapp,
    email,
    twitter,
    tiktok,
};

namespace SharingServices {

inline constexpr std::array allCases {
    SharingService::copyGif,
    SharingService::copyVideo,
    SharingService::downloadGif,
    SharingService::downloadVideo,
    SharingService::ios,
    SharingService::snapchat,
    SharingService::iMessage,
    SharingService::facebook,
    SharingService::messenger,
    SharingService::instagram,
    SharingService::whatsapp,
    SharingService::email,
    SharingService::twitter,
    SharingService::tiktok,
};

// The title under the service's button; always two lines ("Copy\nGif", "Share\n").
QString rawValue(SharingService service);
// The title in the user's language, as the button shows it.
QString title(SharingService service);
// Only the exact fourteen titles make a service.
std::optional<SharingService> fromRawValue(const QString& raw);
// The case's name in code ("copyGif"), as the command line takes it.
QString caseName(SharingService service);
std::optional<SharingService> fromCaseName(const QString& name);
QString iconName(SharingService service);
AssetConfig assetConfig(SharingService service);
// The schemes by which the service's application is found; empty when it needs none.
QStringList urlSchemes(SharingService service);

// The share sheet's activities that are kept out of it, in order.
QStringList excludedActivityTypes();

} // namespace SharingServices
