#pragma once

#include "core/PreferenceStore.h"
#include "core/Tobble.h"
#include "platform/ShareRefusal.h"
#include "sharing/SharingManager.h"
#include "sharing/SharingManagerErrorDelegate.h"

#include <QObject>

#include <cstdio>
#include <expected>

// `zibbit send`: what a tap on a sharing service does, from the command line. The notices are
// printed by the terminal HUD; alerts go to the error stream.
class SendCommand : public QObject, public SharingManagerErrorDelegate
{
    Q_OBJECT
public:
    SendCommand(Tobble tobble, SharingService service, SharingManager& manager, std::FILE* err);

    // Runs the event loop until the share step has finished and its notice is shown; returns the
    // exit status. A service this desktop cannot serve is refused before anything else happens.
    int run();

    void showAlert(const QString& title, const QString& message) override;

    // The services a command can finish without the app window; the others are handed to it.
    static bool worksWithoutWindow(SharingService service);
    // Whether this desktop can serve the service; why not, when it cannot.
    static std::expected<void, ShareRefusal> serves(const SharingManager& manager, SharingService service);

private:
    QCoro::Task<bool> send();
    void finish(bool delivered);

    Tobble m_tobble;
    SharingService m_service;
    SharingManager& m_manager;
    std::FILE* m_err;
    bool m_alerted = false;
    std::expected<void, PreferenceError> m_favoriteStored;
};
