#pragma once

#include "platform/DesktopAppearance.h"

// A desktop whose wishes a test sets, and changes while the app runs.
class FakeDesktopAppearance : public DesktopAppearance
{
public:
    ColorScheme scheme = ColorScheme::noPreference;
    bool reduces = false;

    ColorScheme colorScheme() const override { return scheme; }
    bool reducesMotion() const override { return reduces; }

    void change(ColorScheme to)
    {
        scheme = to;
        emit colorSchemeChanged();
    }
    void changeMotion(bool to)
    {
        reduces = to;
        emit reducedMotionChanged();
    }
};
