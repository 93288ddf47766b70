#pragma once

#include "linux/ClipboardOwner.h"
#include "linux/DataControlSelection.h"

#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;

// The Wayland clipboard through the compositor's data-control protocol (wlroots compositors, KWin):
// the one way a process without a window may hold it.
class WaylandClipboardOwner : public ClipboardOwner
{
public:
    // Connects to the compositor of WAYLAND_DISPLAY; an error when it offers no data control.
    static std::expected<std::unique_ptr<WaylandClipboardOwner>, ClipboardError> connect();
    ~WaylandClipboardOwner() override;

    WaylandClipboardOwner(const WaylandClipboardOwner&) = delete;
    WaylandClipboardOwner& operator=(const WaylandClipboardOwner&) = delete;

    std::expected<void, ClipboardError> take(std::unique_ptr<QMimeData> content) override;
    int serve() override;

private:
    explicit WaylandClipboardOwner(wl_display* display);
    std::expected<void, ClipboardError> bindSelection();
    ClipboardError connectionError(const QString& doing) const;

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    std::vector<DataControlSelection::Global> m_globals;
    std::unique_ptr<DataControlSelection> m_selection;
};
