#pragma once

#include <QString>

#include <expected>

// Why the paste could not be typed.
struct PasteKeystrokeError
{
    enum class Code { unsupported, noTarget, refused };
    Code code = Code::unsupported;
    QString message;
};

// Types the paste shortcut into the window of another application: the one that had the keyboard
// when the picker was asked for, so a picked tobble lands in the conversation it was picked for.
class PasteKeystroke
{
public:
    virtual ~PasteKeystroke() = default;

    // Whether this display server lets one application type into another's window; a sentence for
    // the person when it does not (Wayland never does).
    virtual std::expected<void, PasteKeystrokeError> availability() const = 0;
    // Notes the window that has the keyboard now, before the picker takes it.
    virtual void rememberTarget() = 0;
    // Gives the keyboard back to the noted window and types Ctrl+V into it.
    virtual std::expected<void, PasteKeystrokeError> pasteIntoTarget() = 0;
};
