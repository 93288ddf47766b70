#include "app/SendCommand.h"

#include "app/CommandLine.h"
#include "core/AppEvents.h"
#include "core/Logger.h"
#include "core/Notices.h"

#include <QTimer>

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
    m_manager.errorDelegate.set(this);
    // Not awaited: the command's own event loop runs below, and the task's end stops it.
    QCoro::connect(send(), this, [this](bool delivered) { finish(delivered); });
    return QCoreApplication::exec();
}

QCoro::Task<bool> SendCommand::send()
{
    const Asset asset(m_tobble.name(), SharingServices::assetConfig(m_service));
    AppEvents::publishTobbleShared(m_tobble);
    co_return co_await m_manager.share(asset, m_service);
}

void SendCommand::finish(bool delivered)
{
    // Notices appear after a short delay; the last possible one must be printed before exiting.
    QTimer::singleShot(Notices::errorDelay + std::chrono::milliseconds(50), this, [this, delivered] {
        const bool sent = delivered && !m_alerted;
        if (!sent) {
            std::fprintf(m_err, "zibbit: %s was not sent to %s (ZIBBIT_LOG_LEVEL=error writes why to %s)\n",
                qPrintable(m_tobble.name()), qPrintable(SharingServices::caseName(m_service)),
                LoggerSettings::fromEnvironment().plainLogFile().c_str());
        }
        QCoreApplication::exit(sent ? CommandLine::success : CommandLine::failure);
    });
}

void SendCommand::showAlert(const QString& title, const QString& message)
{
    m_alerted = true;
    std::fprintf(m_err, "✘ %s: %s\n", qPrintable(title), qPrintable(message));
}
