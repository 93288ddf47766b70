#pragma once

#include "platform/RunningApp.h"

#include <chrono>

#include <sys/types.h>

class SingleInstance;

// Reaches the running app through the single-instance channel; when none answers, starts the app
// (in a session of its own, so that it outlives the command) and hands the request to it once it
// listens.
class RunningAppLauncher : public RunningApp
{
public:
    RunningAppLauncher(SingleInstance& instance, QString executable,
        std::chrono::milliseconds startTimeout = std::chrono::seconds(30));

    std::expected<QString, ShareRefusal> share(const QString& tobbleName, const QString& service) override;

private:
    std::expected<pid_t, int> start() const; // the error number of a failed spawn
    static void stop(pid_t started);

    SingleInstance& m_instance;
    QString m_executable;
    std::chrono::milliseconds m_startTimeout;
};
