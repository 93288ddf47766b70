/*
 * Works out, for one asset, what the share sheet receives once an activity is picked: the logo
 * before a choice, the tobble's web link for the Facebook activity, and the asset's bytes for any
 * other activity. Link metadata adds an icon made from the tobble's placeholder image. That image
 * is scaled onto opaque black, encoded as PNG and written through PrivateAttachment under one
 * fixed name, so each new preview replaces the last.
 */
#include "sharing/ActivityItemProvider.h"

#include "core/Bundle.h"
#include "core/Logger.h"
#include "core/Tobbles.h"
#include "sharing/PrivateAttachment.h"
#include "sharing/SharingManager.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal previewMinimumSide = 40;

// Scales up, never down, until the longest side reaches previewMinimumSide * scale, rounding each
// side up. For example, 20x10 at scale 2 gives factor max(1, 80/20) = 4 and an 80x40 canvas, while
// 200x100 keeps factor 1. Transparent pixels come out black because the canvas is filled black and
// RGB32 has no alpha.
QImage opaquePreview(const QImage& image, qreal scale)
{
    const qreal longest = qMax(image.width(), image.height());
    const qreal factor = qMax(1.0, previewMinimumSide * scale / longest); // never smaller
    const QSize size(int(std::ceil(image.width() * factor)), int(std::ceil(image.height() * factor)));
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return canvas;
}
} // namespace

ActivityItemProvider::ActivityItemProvider(Asset asset)
    : asset(std::move(asset))
    , m_placeholder(Bundle::path(u"images/"_qs + QLatin1StringView(placeholderImageName), u"svg"_qs))
{
}

QVariant ActivityItemProvider::activityViewControllerPlaceholderItem() const
{
    return m_placeholder;
}

// The Facebook link is built without the random token, and every branch that fails falls back to
// the logo.
QVariant ActivityItemProvider::itemForActivityType(const std::optional<QString>& activityType) const
{
    if (!activityType) {
        log().severe([] { return QStringLiteral("activityType is nil??"); });
        return activityViewControllerPlaceholderItem();
    }
    log().warning([&]() -> QString { return u"activityType.rawValue:" % *activityType; });
    if (*activityType == QLatin1StringView(postToFacebook)) {
        const auto link = SharingManager::shareLink(asset.name, false);
        return link ? QVariant(*link) : activityViewControllerPlaceholderItem();
    }
    if (const auto data = asset.data()) {
        log().info([] { return QStringLiteral("returning data"); });
        return *data;
    }
    log().error([] { return QStringLiteral("data is nil, return super.item"); });
    return activityViewControllerPlaceholderItem();
}

// Returns nothing when the name is not a known tobble or when either local file is missing. A
// preview error is logged only when its code is not unreadable.
std::optional<LinkMetadata> ActivityItemProvider::activityViewControllerLinkMetadata() const
{
    const auto tobble = tobbles().tobble(asset.name);
    if (!tobble)
        return std::nullopt;
    const auto file = asset.localFile();
    const auto placeholder = Asset(tobble->name(), placeholderImageConfig).localFile();
    if (!file || !placeholder)
        return std::nullopt;
    LinkMetadata metadata;
    metadata.title = asset.name;
    metadata.originalURL = metadata.url = QUrl::fromLocalFile(*file);
    metadata.imageFile = *file;
    // The metadata goes without an icon when its preview could not be made.
    const auto icon = tempURLForSharePreviewImage(*placeholder);
    if (!icon && icon.error().code != AttachmentError::Code::unreadable)
        log().error([&] { return icon.error().message; });
    metadata.iconFile = icon.value_or(QString());
    log().info([&]() -> QString { return u"link metadata: " % metadata.title % u" " % metadata.url.toString(); });
    return metadata;
}

// A file that cannot be opened or decoded returns unreadable before opaquePreview runs, which
// keeps zero-sized images away from its division. The PNG is encoded in memory so that
// PrivateAttachment does the writing, and its errors pass through unchanged.
std::expected<QString, AttachmentError> ActivityItemProvider::tempURLForSharePreviewImage(
    const QString& path, qreal scale)
{
    QFile file(path);
    const QImage image = file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll()) : QImage();
    if (image.isNull())
        return std::unexpected(AttachmentError {AttachmentError::Code::unreadable, path % u" is no readable image"});
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    opaquePreview(image, scale).save(&buffer, "PNG");
    return PrivateAttachment::write(QStringLiteral("sharePreview.png"), png);
}
