#pragma once

#include "core/Asset.h"
#include "sharing/AttachmentError.h"
#include "sharing/LinkMetadata.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <expected>
#include <optional>

// What the share sheet shares, decided only once the user has picked an activity: the tobble's
// web link for posting to Facebook, the file's bytes for everything else.
class ActivityItemProvider
{
public:
    static constexpr auto postToFacebook = "zibbit.activity.postToFacebook";
    static constexpr auto placeholderImageName = "tobbles-logo-80x80";

    explicit ActivityItemProvider(Asset asset);

    Asset asset;

    // The logo: tells the sheet that an image is coming.
    QVariant activityViewControllerPlaceholderItem() const;
    // A QUrl for the Facebook activity, a QByteArray otherwise; the placeholder when neither can
    // be had.
    QVariant itemForActivityType(const std::optional<QString>& activityType) const;
    std::optional<LinkMetadata> activityViewControllerLinkMetadata() const;
    // The picture at path on an opaque black background, its longest side at least 40 points at
    // the scale, as "sharePreview.png" in our private temporary folder.
    static std::expected<QString, AttachmentError> tempURLForSharePreviewImage(const QString& path, qreal scale = 1.0);

private:
    QImage m_placeholder;
};
