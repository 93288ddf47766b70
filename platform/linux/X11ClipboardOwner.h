#pragma once

#include "linux/ClipboardOwner.h"

#include <memory>

class QGuiApplication;

// The X11 clipboard (also XWayland's), through Qt's xcb platform: any client may own it.
class X11ClipboardOwner : public ClipboardOwner
{
public:
    X11ClipboardOwner(int argc, char** argv);
    ~X11ClipboardOwner() override;

    std::expected<void, ClipboardError> take(std::unique_ptr<QMimeData> content) override;
    int serve() override;

private:
    int m_argc;
    char** m_argv;
    std::unique_ptr<QGuiApplication> m_app;
};
