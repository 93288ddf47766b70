/*
 * Follows the desktop's colour scheme and reduced-motion setting and announces changes. The
 * application palette found at construction is kept as the light one. While the desktop is dark, a
 * palette derived from HouseColors::dark replaces it, and colorsChanged fires only on a real
 * change. Motion follows the stored user choice when one is set, else the desktop, and
 * motionChanged fires only when that resolved value differs from the last one announced.
 */
#include "views/kit/Appearance.h"

#include "core/DataStore.h"
#include "platform/Platform.h"

#include <QApplication>

namespace {
SharedSlot<Appearance>& slot()
{
    // The factory builds an instance following the platform's desktop appearance; install puts a
    // given one in its place.
    static SharedSlot<Appearance> appearance(
        [] { return std::make_unique<Appearance>(Platform::desktopAppearance()); });
    return appearance;
}

// The dark scheme for the widgets that take the application's palette (menus, alerts, scroll bars).
QPalette darkPalette(const QPalette& light)
{
    const SchemeColors& dark = HouseColors::dark;
    QPalette palette = light;
    palette.setColor(QPalette::Window, dark.screen);
    palette.setColor(QPalette::WindowText, dark.text);
    palette.setColor(QPalette::Base, dark.card);
    palette.setColor(QPalette::AlternateBase, dark.grouped);
    palette.setColor(QPalette::Text, dark.text);
    palette.setColor(QPalette::PlaceholderText, dark.secondaryText);
    palette.setColor(QPalette::Button, dark.card);
    palette.setColor(QPalette::ButtonText, dark.text);
    palette.setColor(QPalette::ToolTipBase, dark.card);
    palette.setColor(QPalette::ToolTipText, dark.text);
    // The bevel shades (Light, Midlight, Mid) are derived from the card colour, so the dark
    // scheme's 3D edges stay in its own hues.
    palette.setColor(QPalette::Light, dark.card.lighter(130));
    palette.setColor(QPalette::Midlight, dark.card.lighter(115));
    palette.setColor(QPalette::Mid, dark.card.darker(130));
    palette.setColor(QPalette::Dark, dark.grouped);
    palette.setColor(QPalette::Shadow, Qt::black);
    // Disabled text in all three roles uses the secondary text colour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dark.secondaryText);
    palette.setColor(QPalette::Disabled, QPalette::Text, dark.secondaryText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dark.secondaryText);
    return palette;
}
} // namespace

Appearance::Appearance(DesktopAppearance& desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_lightPalette(QApplication::palette())
{
    connect(&desktop, &DesktopAppearance::colorSchemeChanged, this, &Appearance::updateColors);
    connect(&desktop, &DesktopAppearance::reducedMotionChanged, this, &Appearance::updateMotion);
    // m_dark starts false, so a light desktop changes nothing here and emits nothing; motion is
    // set directly so construction announces no change.
    updateColors();
    m_reducesMotion = reducesMotion();
}

// What outlives it (another test's windows) gets the light look back.
Appearance::~Appearance()
{
    if (m_dark)
        QApplication::setPalette(m_lightPalette);
}

bool Appearance::reducesMotion() const
{
    // An unset choice falls back to the desktop's setting.
    return DataStore::shared().reduceMotion.get().value_or(m_desktop.reducesMotion());
}

void Appearance::setReducesMotion(bool reduce)
{
    DataStore::shared().reduceMotion.set(reduce);
    // The choice is stored first so that updateMotion reads it; the signal fires only if the
    // effective value changed.
    updateMotion();
}

void Appearance::follow(QObject* owner, const std::function<void()>& apply)
{
    apply();
    // owner is the connection's context, so the connection ends when owner is destroyed; it is
    // made to the shared instance, not to this one.
    connect(&shared(), &Appearance::colorsChanged, owner, apply);
}

void Appearance::updateColors()
{
    const bool dark = m_desktop.colorScheme() == DesktopAppearance::ColorScheme::dark;
    if (dark == m_dark)
        return;
    m_dark = dark;
    QApplication::setPalette(dark ? darkPalette(m_lightPalette) : m_lightPalette);
    emit colorsChanged();
}

void Appearance::updateMotion()
{
    const bool reduces = reducesMotion();
    if (reduces == m_reducesMotion)
        return;
    m_reducesMotion = reduces;
    emit motionChanged();
}

Appearance& Appearance::shared()
{
    return slot().get();
}

SharedSlot<Appearance>::Scope Appearance::install(Appearance& appearance)
{
    return slot().install(appearance);
}
