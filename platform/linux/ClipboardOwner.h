#pragma once

#include <QString>

#include <expected>
#include <memory>

class QMimeData;

struct ClipboardError
{
    enum class Code { noDisplay, noClipboardAccess, connection, refused };
    Code code = Code::noDisplay;
    QString message;
};

// Holds the desktop's clipboard for a process of its own that has no window: one implementation
// per display server, chosen by the clipboard server.
class ClipboardOwner
{
public:
    virtual ~ClipboardOwner() = default;

    // Puts the copy's formats on the clipboard.
    virtual std::expected<void, ClipboardError> take(std::unique_ptr<QMimeData> content) = 0;
    // Answers pastes until another application takes the clipboard; returns the exit status.
    virtual int serve() = 0;
};
