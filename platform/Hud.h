#pragma once

#include <QString>

#include <chrono>
#include <optional>

// The overlay that shows one centred notice at a time: a spinner, or a success or error flash.
class Hud
{
public:
    enum class Kind { success, error };

    virtual ~Hud() = default;
    virtual void showProgress() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // Shows the symbol of the kind with the title and subtitle (the bare symbol without a title)
    // for the duration, replacing whatever was shown.
    virtual void flash(Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle,
        std::chrono::milliseconds duration)
        = 0;
    virtual void setMargins(double leading, double trailing) = 0;
};
