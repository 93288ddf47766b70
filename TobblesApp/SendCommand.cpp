#include "app/SendCommand.h"

#include "app/CommandLine.h"
#include "core/AppEvents.h"
#include "core/Logger.h"
#include "core/Notices.h"
#include "core/Tobbles.h"

namespace {
// The links an application must open for the service to be offered here.
QString linksOf(SharingService service)
{
    switch (service) {
    case SharingService::iMessage:
        return QStringLiteral("sms:");
    case SharingService::messenger:
        return QStringLiteral("fb-messenger://");
    case SharingService::email:
        return QStringLiteral("mailto:");
    default:
        return SharingServices::urlSchemes(service).join(u":// or ") % u"://";
    }
}
} // namespace

SendCommand::SendCommand(Tobble tobble, SharingService service, SharingManager& manager, std::FILE* err)
    : m_tobble(std::move(tobble))
    , m_service(service)
    , m_manager(manager)
    , m_err(err)
{
}

bool SendCommand::worksWithoutWindow(SharingService service)
{
    using enum SharingService;
    switch (service) {
    case copyGif:
    case copyVideo:
    case downloadGif:
    case downloadVideo:
    case snapchat:
    case facebook:
    case instagram:
    case tiktok:
        return true;
    case ios:
    case iMessage:
    case messenger:
    case whatsapp:
    case email:
    case twitter:
        break;
    }
    return false;
}

int SendCommand::run()
{
    if (const auto served = serves(m_manager, m_service); !served) {
        std::fprintf(m_err, "zibbit: %s\n", qPrintable(served.error().message));
        return CommandLine::failure;
    }
    m_manager.errorDelegate.set(this);
    connect(&tobbles(), &Tobbles::favoriteNotStored, this,
        [this](const Tobble&, const PreferenceError& error) { m_favoriteStored = std::unexpected(error); });
    // Not awaited: the command's own event loop runs below, and the task's end stops it.
    QCoro::connect(send(), this, [this](bool delivered) { finish(delivered); });
    return QCoreApplication::exec();
}

// The manager offers the services whose apps it found; Facebook's link share needs only a browser,
// and its kit answers when there is none.
std::expected<void, ShareRefusal> SendCommand::serves(const SharingManager& manager, SharingService service)
{
    if (service == SharingService::facebook || manager.sharingServices().contains(service))
        return {};
    return std::unexpected(ShareRefusal {ShareRefusal::Code::notOffered,
        tr("cannot send to %1: no application on this desktop takes it (none opens %2 links)")
            .arg(SharingServices::caseName(service), linksOf(service))});
}

QCoro::Task<bool> SendCommand::send()
{
    const Asset asset(m_tobble.name(), SharingServices::assetConfig(m_service));
    AppEvents::publishTobbleShared(m_tobble);
    co_return co_await m_manager.share(asset, m_service);
}

void SendCommand::finish(bool delivered)
{
    // Command-line notices show without delay, and the share step asked for them before it ended:
    // queued behind them, the outcome follows the notice it belongs to.
    QMetaObject::invokeMethod(
        this,
        [this, delivered] {
            const bool sent = delivered && !m_alerted;
            if (!sent) {
                std::fprintf(m_err, "zibbit: %s was not sent to %s (ZIBBIT_LOG_LEVEL=error shows why)\n",
                    qPrintable(m_tobble.name()), qPrintable(SharingServices::caseName(m_service)));
            }
            if (!m_favoriteStored) {
                std::fprintf(m_err, "zibbit: %s could not be kept as a favorite: %s\n", qPrintable(m_tobble.name()),
                    qPrintable(m_favoriteStored.error().message));
            }
            QCoreApplication::exit(sent && m_favoriteStored ? CommandLine::success : CommandLine::failure);
        },
        Qt::QueuedConnection);
}

void SendCommand::showAlert(const QString& title, const QString& message)
{
    m_alerted = true;
    std::fprintf(m_err, "✘ %s: %s\n", qPrintable(title), qPrintable(message));
}
