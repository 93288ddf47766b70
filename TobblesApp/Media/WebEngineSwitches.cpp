/*
 * Sets the environment variables the web engine reads when it starts, so prepare has to run before
 * the engine is made.
 */
#include "media/WebEngineSwitches.h"

#include "core/Logger.h"

#include <QtGlobal>

#include <unistd.h>

namespace WebEngineSwitches {

namespace {
constexpr auto sandboxSwitch = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr auto chromiumFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr auto noNetworkForWebRtc = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp "
                                    "--proxy-server=socks5://127.0.0.1:9 --proxy-bypass-list=<-loopback>";
} // namespace

void prepare()
{
    // A user's own flags replace the WebRTC setting entirely; the two are never combined.
    if (!qEnvironmentVariableIsSet(chromiumFlags))
        qputenv(chromiumFlags, noNetworkForWebRtc);
    // Only a process whose effective user is root has the sandbox turned off.
    if (geteuid() != 0 || qEnvironmentVariableIsSet(sandboxSwitch))
        return;
    qputenv(sandboxSwitch, "1");
    log().warning([] { return QStringLiteral("running as root: the help pages are shown without a sandbox"); },
        LogSite("WebEngineSwitches::prepare()"));
}

} // namespace WebEngineSwitches
