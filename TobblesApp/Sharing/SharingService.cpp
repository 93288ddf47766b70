/*
 * Maps each sharing service to its button title, case name, icon and asset configuration through
 * one table indexed by the enum's value, and gives URL schemes and excluded activities as fixed
 * lists. Reverse lookups scan allCases for an exact match on one table field.
 */
#include "sharing/SharingService.h"

#include <QCoreApplication>

namespace {

using F = AssetConfig::Filetype;
using S = AssetConfig::Size;
using T = AssetConfig::Type;

// One table row; title is the untranslated source text, marked for the "SharingService"
// translation context.
struct Row
{
    const char* caseName;
    const char* title;
    const char* icon;
    AssetConfig config;
};

// Shared by most rows: the facebook size, matted, as a GIF or an MP4.
constexpr AssetConfig facebookGif {F::GIF, S::facebook, T::matted};
constexpr AssetConfig facebookVideo {F::MP4, S::facebook, T::matted};

// In declaration order, one row per case.
constexpr std::array<Row, 14> rows {{
    {"copyGif", QT_TRANSLATE_NOOP("SharingService", "Copy\nGif"), "share-icon-copy-gif", facebookGif},
    {"copyVideo", QT_TRANSLATE_NOOP("SharingService", "Copy\nVideo"), "share-icon-copy-video", facebookVideo},
    {"downloadGif", QT_TRANSLATE_NOOP("SharingService", "Download\nGif"), "share-icon-download-gif", facebookGif},
    {"downloadVideo", QT_TRANSLATE_NOOP("SharingService", "Download\nVideo"), "share-icon-download-video",
        facebookVideo},
    {"ios", QT_TRANSLATE_NOOP("SharingService", "Share\n"), "share-icon-default-ios-share", facebookGif},
    {"snapchat", QT_TRANSLATE_NOOP("SharingService", "Snapchat\n"), "share-icon-snapchat",
        {F::WEBP, S::large, T::alpha}},
    {"iMessage", QT_TRANSLATE_NOOP("SharingService", "Messages\n"), "share-icon-imessage", facebookGif},
    {"facebook", QT_TRANSLATE_NOOP("SharingService", "Facebook\n"), "share-icon-facebook", facebookGif},
    {"messenger", QT_TRANSLATE_NOOP("SharingService", "Messenger\n"), "share-icon-messenger", facebookGif},
    {"instagram", QT_TRANSLATE_NOOP("SharingService", "Instagram\n"), "share-icon-instagram", facebookVideo},
    {"whatsapp", QT_TRANSLATE_NOOP("SharingService", "WhatsApp\n"), "share-icon-whatsapp", facebookGif},
    {"email", QT_TRANSLATE_NOOP("SharingService", "Email\n"), "share-icon-email", facebookGif},
    {"twitter", QT_TRANSLATE_NOOP("SharingService", "Twitter\n"), "share-icon-twitter", {F::GIF, S::large, T::matted}},
    {"tiktok", QT_TRANSLATE_NOOP("SharingService", "TikTok\n"), "share-icon-tiktok", {F::MP4, S::vertical, T::matted}},
}};

// Indexes the table by the enum's underlying value, so the rows must stay in the enum's order and
// the service must be one of its fourteen cases.
const Row& row(SharingService service)
{
    return rows[static_cast<std::size_t>(service)];
}

// Compares the chosen field of each row with text, exactly and case-sensitively, and returns the
// first match: fromCaseName("copyGif") gives copyGif, while "CopyGif" gives nothing.
std::optional<SharingService> findBy(const char* Row::*field, const QString& text)
{
    for (SharingService service : SharingServices::allCases) {
        if (QLatin1StringView(row(service).*field) == text)
            return service;
    }
    return std::nullopt;
}

} // namespace

QString SharingServices::rawValue(SharingService service)
{
    return QString::fromLatin1(row(service).title);
}

QString SharingServices::title(SharingService service)
{
    // Translates in the same context the table marks its titles with; without a loaded translation
    // the source title comes back.
    return QCoreApplication::translate("SharingService", row(service).title);
}

std::optional<SharingService> SharingServices::fromRawValue(const QString& raw)
{
    // Matches the untranslated titles only, newline included, so a translated title or "Share"
    // without its newline finds no service.
    return findBy(&Row::title, raw);
}

QString SharingServices::caseName(SharingService service)
{
    return QString::fromLatin1(row(service).caseName);
}

std::optional<SharingService> SharingServices::fromCaseName(const QString& name)
{
    return findBy(&Row::caseName, name);
}

QString SharingServices::iconName(SharingService service)
{
    return QString::fromLatin1(row(service).icon);
}

AssetConfig SharingServices::assetConfig(SharingService service)
{
    return row(service).config;
}

QStringList SharingServices::urlSchemes(SharingService service)
{
    // Only these five services have schemes; copying, downloading, the share sheet, Messages,
    // Messenger, Email and Twitter fall to the empty default.
    switch (service) {
    case SharingService::snapchat:
        return {u"snssdk1180"_qs, u"snssdk1233"_qs, u"snapchat"_qs};
    case SharingService::facebook:
        return {u"fbapi"_qs, u"fbapi20130214"_qs, u"fbapi20130410"_qs, u"fbapi20130702"_qs, u"fbapi20131010"_qs,
            u"fbapi20131219"_qs, u"fbapi20140410"_qs, u"fbapi20140116"_qs, u"fbapi20150313"_qs, u"fbapi20150629"_qs,
            u"fbapi20160328"_qs, u"fbauth"_qs, u"fb-messenger-share-api"_qs, u"fbauth2"_qs, u"fbshareextension"_qs};
    case SharingService::instagram:
        return {u"instagram"_qs};
    case SharingService::whatsapp:
        return {u"whatsapp"_qs};
    case SharingService::tiktok:
        return {u"tiktoksharesdk"_qs, u"tiktok"_qs};
    default:
        return {};
    }
}

QStringList SharingServices::excludedActivityTypes()
{
    // Our share sheet's own activities for the platform's built-in ones; the others as they stand.
    return {u"zibbit.activity.airDrop"_qs, u"zibbit.activity.postToFacebook"_qs, u"pinterest.ActionExtension"_qs,
        u"com.apple.mobilenotes.SharingExtension"_qs, u"com.apple.reminders.sharingextension"_qs,
        u"zibbit.activity.copyToPasteboard"_qs, u"zibbit.activity.print"_qs, u"zibbit.activity.openInBooks"_qs,
        u"zibbit.activity.addToReadingList"_qs, u"zibbit.activity.markupAsPDF"_qs, u"zibbit.activity.postToFlickr"_qs,
        u"zibbit.activity.postToVimeo"_qs};
}
