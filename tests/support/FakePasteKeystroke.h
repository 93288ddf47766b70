#pragma once

#include "platform/PasteKeystroke.h"

#include <optional>
#include <utility>

// A keyboard that types nowhere: it can, or cannot for a given reason, and counts what it is asked.
class FakePasteKeystroke : public PasteKeystroke
{
public:
    explicit FakePasteKeystroke(std::optional<QString> unavailableBecause = std::nullopt)
        : unavailableBecause(std::move(unavailableBecause))
    {
    }

    std::optional<QString> unavailableBecause;
    int remembered = 0;
    int pasted = 0;

    std::expected<void, PasteKeystrokeError> availability() const override
    {
        if (unavailableBecause)
            return std::unexpected(PasteKeystrokeError {PasteKeystrokeError::Code::unsupported, *unavailableBecause});
        return {};
    }
    void rememberTarget() override { ++remembered; }
    std::expected<void, PasteKeystrokeError> pasteIntoTarget() override
    {
        if (auto available = availability(); !available)
            return available;
        ++pasted;
        return {};
    }
};
