#pragma once

#include "platform/PasteKeystroke.h"

#include <cstdint>

// Ctrl+V typed through the X server's XTEST extension into the window that had the input focus.
// Wayland lets no client type into another's window, so there it is unsupported.
class XTestPasteKeystroke : public PasteKeystroke
{
public:
    std::expected<void, PasteKeystrokeError> availability() const override;
    void rememberTarget() override;
    std::expected<void, PasteKeystrokeError> pasteIntoTarget() override;

private:
    std::uint32_t m_target = 0; // an X window; none until one is remembered
};
