#include "linux/LinuxSnapchatKit.h"

#include "core/QueryItems.h"
#include "platform/UrlOpener.h"

#include <QCoreApplication>

namespace {

void completeLater(std::function<void(const SnapSent&)> completion, SnapSent sent)
{
    // Queued on the application object, so the completion runs on its thread after the caller's
    // stack has unwound.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [completion = std::move(completion), sent = std::move(sent)] { completion(sent); }, Qt::QueuedConnection);
}

} // namespace

LinuxSnapchatKit::LinuxSnapchatKit(UrlOpener& opener)
    : m_opener(opener)
{
}

QUrl LinuxSnapchatKit::shareUrl(const SnapContent& content)
{
    QUrl url(QStringLiteral("snapchat://creativekit/share"));
    QUrlQuery query;
    if (content.sticker) {
        QueryItems::addUrl(query, QStringLiteral("sticker"), content.sticker->fileUrl);
        // animated is sent as 1 or 0.
        query.addQueryItem(QStringLiteral("animated"), content.sticker->animated ? u"1"_qs : u"0"_qs);
    }
    // Sticker and attachment are each optional; with neither, the URL has an empty query.
    if (!content.attachmentUrl.isEmpty())
        QueryItems::addUrl(query, QStringLiteral("attachmentUrl"), content.attachmentUrl);
    url.setQuery(query);
    return url;
}

void LinuxSnapchatKit::send(const SnapContent& content, std::function<void(const SnapSent&)> completion)
{
    const QUrl url = shareUrl(content);
    // canOpen looks only at the scheme, so this tests whether any snapchat handler is registered.
    if (!m_opener.canOpen(url)) {
        return completeLater(std::move(completion),
            std::unexpected(SnapError {SnapError::Code::notInstalled,
                QCoreApplication::translate("LinuxSnapchatKit", "Snapchat is not installed.")}));
    }
    if (!m_opener.open(url)) {
        return completeLater(std::move(completion),
            std::unexpected(SnapError {SnapError::Code::notStarted,
                QCoreApplication::translate("LinuxSnapchatKit", "Snapchat could not be started.")}));
    }
    // Empty braces give a value-holding SnapSent, which is the success result.
    completeLater(std::move(completion), {});
}
