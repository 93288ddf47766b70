#pragma once

#include <QString>

// Keeps a copy on the X11 clipboard after the command that made it has ended: a process of its
// own, detached from the caller, owns the clipboard until another application takes it over.
namespace ClipboardServer {

// Run instead of any application object. Returns once the detached server owns the clipboard
// (0), or could not take it (1, with the reason on stderr).
int detachAndServe(int argc, char** argv, const QString& mimeType, const QString& path);

} // namespace ClipboardServer
