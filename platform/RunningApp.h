#pragma once

#include "platform/ShareRefusal.h"

#include <QString>

#include <expected>

// This user's Zibbit window, as a command reaches it.
class RunningApp
{
public:
    virtual ~RunningApp() = default;
    // Asks the window to share the tobble through the service (its case name) as a tap on the
    // tobble's share screen does, starting the app first when none runs. What the window shows, or
    // why it does not.
    virtual std::expected<QString, ShareRefusal> share(const QString& tobbleName, const QString& service) = 0;
};
