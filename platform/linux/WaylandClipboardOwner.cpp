/*
 * Holds the Wayland clipboard from a process with no window, through a data-control selection
 * bound on a seat. connect opens the display named in the environment and binds the selection;
 * take offers the content and waits one round trip for the compositor's answer, and serve
 * dispatches events until the selection ends. The listener collects the registry's globals into
 * m_globals during the first round trip, and the destructor releases the selection, seat and
 * registry before disconnecting.
 */
#include "linux/WaylandClipboardOwner.h"

#include <QMimeData>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace {

void announced(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version)
{
    // The user data is m_globals; every advertised global is recorded.
    static_cast<std::vector<DataControlSelection::Global>*>(data)->push_back({name, interface, version});
}

// Globals removed later are not tracked.
void withdrawn(void*, wl_registry*, uint32_t) { }

constexpr wl_registry_listener registryListener {&announced, &withdrawn};

} // namespace

WaylandClipboardOwner::WaylandClipboardOwner(wl_display* display)
    : m_display(display)
{
}

WaylandClipboardOwner::~WaylandClipboardOwner()
{
    // The selection is released before the seat, registry and display it was bound through.
    m_selection.reset();
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

std::expected<std::unique_ptr<WaylandClipboardOwner>, ClipboardError> WaylandClipboardOwner::connect()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        return std::unexpected(ClipboardError {ClipboardError::Code::connection,
            u"cannot connect to the Wayland compositor (WAYLAND_DISPLAY=" % qEnvironmentVariable("WAYLAND_DISPLAY")
                % u")"});
    }
    std::unique_ptr<WaylandClipboardOwner> owner(new WaylandClipboardOwner(display));
    if (auto bound = owner->bindSelection(); !bound)
        return std::unexpected(bound.error());
    return owner;
}

std::expected<void, ClipboardError> WaylandClipboardOwner::bindSelection()
{
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, &m_globals);
    // The round trip makes the compositor send all its globals, so the search below sees the
    // complete list.
    if (wl_display_roundtrip(m_display) < 0)
        return std::unexpected(connectionError(u"listing the compositor's interfaces"_qs));
    const auto seat = std::ranges::find_if(m_globals, [](const auto& global) { return global.interface == "wl_seat"; });
    // Only the first listed seat is bound, at version 1; with no seat the selection stays null and
    // the error below is returned.
    if (seat != m_globals.end())
        m_seat = static_cast<wl_seat*>(wl_registry_bind(m_registry, seat->name, &wl_seat_interface, 1));
    m_selection = m_seat ? DataControlSelection::bind(m_registry, m_globals, m_seat) : nullptr;
    if (!m_selection) {
        return std::unexpected(ClipboardError {ClipboardError::Code::noClipboardAccess,
            u"this Wayland compositor lets no program without a window hold the clipboard (it offers neither "
            u"ext-data-control-v1 nor wlr-data-control)"_qs});
    }
    return {};
}

std::expected<void, ClipboardError> WaylandClipboardOwner::take(std::unique_ptr<QMimeData> content)
{
    m_selection->set(std::move(content));
    if (wl_display_roundtrip(m_display) < 0)
        return std::unexpected(connectionError(u"setting the clipboard"_qs));
    // The selection ends at once when the compositor rejects the offer.
    if (m_selection->ended())
        return std::unexpected(ClipboardError {ClipboardError::Code::refused, u"the compositor refused the copy"_qs});
    return {};
}

int WaylandClipboardOwner::serve()
{
    while (!m_selection->ended()) {
        if (wl_display_dispatch(m_display) < 0)
            return 1; // the compositor went away, and the clipboard with it
    }
    return 0;
}

ClipboardError WaylandClipboardOwner::connectionError(const QString& doing) const
{
    return {ClipboardError::Code::connection,
        u"the Wayland compositor closed the connection while " % doing % u": "
            % QString::fromLocal8Bit(std::strerror(wl_display_get_error(m_display)))};
}
