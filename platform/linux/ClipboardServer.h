#pragma once

#include <QString>

// Keeps a copy on the clipboard after the process that made it has ended: a process of its own,
// detached from the caller, holds the clipboard until another application takes it over. It
// speaks the compositor's data-control protocol on Wayland, else X11 (XWayland included).
namespace ClipboardServer {

// Run instead of any application object. Returns once the detached server holds the clipboard
// (0), or could not take it (1, with the reason on stderr).
int detachAndServe(int argc, char** argv, const QString& mimeType, const QString& path);

} // namespace ClipboardServer
