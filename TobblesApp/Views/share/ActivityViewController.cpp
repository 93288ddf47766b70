/*
 * A share sheet that lists the activities offered for its content and carries out the one chosen.
 * One constructor takes an ActivityItemProvider, whose asset sets the MIME type and whose items
 * are files or links, plus a link preview when metadata exists. The other takes plain items shared
 * as newline-joined text. showActivities builds the actions from offeredFor minus the excluded
 * types, each calling perform. perform routes to the pasteboard, the pictures library, a mail
 * draft, a desktop application or the sharer web page through SystemScreens, and failures are
 * logged or shown with showError.
 */
#include "views/share/ActivityViewController.h"

#include "core/Logger.h"
#include "core/Notices.h"
#include "core/QueryItems.h"
#include "sharing/Extensions/MediaKind.h"
#include "sharing/Extensions/UTType.h"
#include "sharing/PrivateAttachment.h"
#include "views/share/SystemScreens.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <cstring>

namespace {
constexpr int previewIconSide = 48;
const QString plainText = QStringLiteral("text/plain");
constexpr auto mailBody = QT_TRANSLATE_NOOP("ActivityViewController", "Sent using Zibbit!");

// URLs become their string form and anything else its toString, one item per line.
QString itemsAsText(const QVariantList& items)
{
    QStringList lines;
    for (const QVariant& item : items)
        lines.append(item.canConvert<QUrl>() ? item.toUrl().toString() : item.toString());
    return lines.join(u'\n');
}
} // namespace

ActivityViewController::ActivityViewController(QWidget& presenter, SystemScreens& screens,
    std::shared_ptr<ActivityItemProvider> provider, const QStringList& excludedActivityTypes)
    : SheetView(presenter, tr("Share"))
    , m_screens(screens)
    , m_provider(std::move(provider))
{
    setObjectName(QStringLiteral("activityViewController"));
    // A provider without link metadata shows the sheet with no preview row.
    if (const auto metadata = m_provider->activityViewControllerLinkMetadata())
        addPreview(*metadata);
    showActivities(excludedActivityTypes);
}

ActivityViewController::ActivityViewController(
    QWidget& presenter, SystemScreens& screens, QVariantList items, const QStringList& excludedActivityTypes)
    : SheetView(presenter, tr("Share"))
    , m_screens(screens)
    , m_items(std::move(items))
{
    setObjectName(QStringLiteral("activityViewController"));
    showActivities(excludedActivityTypes);
}

QString ActivityViewController::mimeType() const
{
    if (!m_provider)
        return plainText;
    // The asset's filetype maps to a type identifier whose preferred MIME tag is used, falling
    // back to application/octet-stream when it has none.
    const UTType type {typeIdentifier(m_provider->asset.config.filetype)};
    return type.preferredTag(kUTTagClassMIMEType).value_or(QStringLiteral("application/octet-stream"));
}

// In the order a phone's sheet shows them: the applications first, then the actions.
QList<ActivityViewController::Activity> ActivityViewController::offeredFor(const QString& type) const
{
    QList<Activity> offered;
    if (m_provider) {
        for (const DesktopApplication& application : m_screens.applications.applicationsFor(type))
            offered.append(
                {QLatin1StringView(openWithPrefix) + application.id, tr("Open in %1").arg(application.name)});
    }
    offered.append({QLatin1StringView(copyToPasteboard), tr("Copy")});
    if (m_provider)
        offered.append({QLatin1StringView(saveToCameraRoll), tr("Save to Pictures")});
    if (m_screens.composers.canSendMail())
        offered.append({QLatin1StringView(mail), tr("Mail")});
    offered.append({QLatin1StringView(postToFacebook), tr("Post to Facebook")});
    return offered;
}

void ActivityViewController::showActivities(const QStringList& excluded)
{
    for (const Activity& activity : offeredFor(mimeType())) {
        // Exclusion matches the whole type string, so an application entry is excluded by
        // openWithPrefix followed by its id.
        if (excluded.contains(activity.type))
            continue;
        m_activities.append(activity);
        addAction(activity.title, activity.type, [this, type = activity.type] { perform(type); });
    }
    // Cancel gets no callback, so choosing it performs no activity.
    addAction(tr("Cancel"), QStringLiteral("cancelButton"), {});
}

void ActivityViewController::addPreview(const LinkMetadata& metadata)
{
    auto* preview = new QWidget;
    preview->setObjectName(QStringLiteral("linkPreview"));
    auto* row = new QHBoxLayout(preview);
    row->setContentsMargins(0, 0, 0, 8);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("previewIcon"));
    icon->setFixedSize(previewIconSide, previewIconSide);
    icon->setPixmap(QPixmap(metadata.iconFile)
                        .scaled(previewIconSide, previewIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* title = new QLabel(metadata.title + u'\n' + QFileInfo(metadata.imageFile).fileName());
    title->setObjectName(QStringLiteral("previewTitle"));
    row->addWidget(icon);
    row->addWidget(title, 1);
    content().addWidget(preview);
}

void ActivityViewController::perform(const QString& activityType)
{
    if (!m_provider) {
        performWithText(activityType);
        return;
    }
    const QVariant item = m_provider->itemForActivityType(activityType);
    // The provider decides by the item's type: a URL is posted as a link whatever activity was
    // chosen, a byte array is handled as a file, and any other value does nothing.
    if (item.typeId() == QMetaType::QUrl)
        postLink(item.toUrl());
    else if (item.typeId() == QMetaType::QByteArray)
        performWithFile(activityType, item.toByteArray());
}

void ActivityViewController::performWithFile(const QString& activityType, const QByteArray& data)
{
    // Copy hands the bytes straight to the pasteboard with no file written; every other file
    // activity needs the data on disk first.
    if (activityType == QLatin1StringView(copyToPasteboard)) {
        m_screens.pasteboard.setFile(data, mimeType(), m_provider->asset.filename());
        return;
    }
    const auto path = PrivateAttachment::write(m_provider->asset.filename(), data);
    if (!path) {
        log().error([&] { return path.error().message; });
        showError(tr("Error"), tr("Could not prepare the file"));
        return;
    }
    if (activityType == QLatin1StringView(saveToCameraRoll)) {
        save(*path);
    } else if (activityType == QLatin1StringView(mail)) {
        compose({std::nullopt, tr(mailBody), *path});
    } else if (activityType.startsWith(QLatin1StringView(openWithPrefix))) {
        // The application id is what follows openWithPrefix, cut off by that prefix's length.
        m_screens.applications.open(activityType.mid(qsizetype(std::strlen(openWithPrefix))), mimeType(), *path);
    }
}

void ActivityViewController::save(const QString& path)
{
    PhotoLibrary& library = m_screens.photoLibrary;
    // Only add-only access is requested. When it is not granted, checkAccess picks the message: a
    // generic one when the check passes, else the check's own error.
    if (library.requestAuthorization(PhotoAccessLevel::addOnly) != PhotoAuthorizationStatus::authorized) {
        const auto access = library.checkAccess();
        showError(tr("Error"), access ? tr("The pictures folder cannot be written") : access.error().message);
        return;
    }
    const auto saved = library.saveFile(path, std::nullopt);
    if (saved)
        showSuccess(tr("Saved to Pictures"));
    else
        showError(tr("Error"), saved.error().message);
}

void ActivityViewController::performWithText(const QString& activityType)
{
    const QString text = itemsAsText(m_items);
    if (activityType == QLatin1StringView(copyToPasteboard))
        m_screens.pasteboard.setText(text);
    else if (activityType == QLatin1StringView(mail))
        compose({std::nullopt, text, std::nullopt});
    else if (activityType == QLatin1StringView(postToFacebook))
        postLink(QUrl(text.section(u'\n', 0, 0)));
}

// A mail program that cannot start is told, not only logged: the sheet is gone by then.
void ActivityViewController::compose(const MailDraft& draft)
{
    if (const auto composed = m_screens.mail.compose(draft); !composed) {
        log().error([&] { return composed.error().message; });
        showError(tr("Mail"), composed.error().message);
    }
}

// The web page that posts a link; the desktop's browser opens it.
void ActivityViewController::postLink(const QUrl& link)
{
    QUrl sharer(QStringLiteral("https://www.facebook.com/sharer/sharer.php"));
    QUrlQuery query;
    // The link is fully encoded before it becomes the u parameter of the sharer page.
    QueryItems::addText(query, QStringLiteral("u"), link.toString(QUrl::FullyEncoded));
    sharer.setQuery(query);
    m_screens.urlOpener.open(sharer);
}
