#pragma once

#include <QObject>

// How the desktop asks apps to look and move: a dark or light colour scheme, and less motion.
class DesktopAppearance : public QObject
{
    Q_OBJECT
public:
    enum class ColorScheme { noPreference, dark, light };

    using QObject::QObject;

    virtual ColorScheme colorScheme() const = 0;
    virtual bool reducesMotion() const = 0;

signals:
    void colorSchemeChanged();
    void reducedMotionChanged();
};
