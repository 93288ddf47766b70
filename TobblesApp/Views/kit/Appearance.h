#pragma once

#include "platform/DesktopAppearance.h"
#include "platform/SharedSlot.h"
#include "views/kit/HouseColors.h"

#include <QObject>
#include <QPalette>

#include <functional>

// The look and the motion every screen follows: the desktop's colour scheme (light when it has
// no preference), and less motion when the desktop asks for it, unless the user's own "Reduce
// Motion" choice, once made, says otherwise. Both are followed live.
class Appearance : public QObject
{
    Q_OBJECT
public:
    // The user's choice is read from the shared data store at each use.
    explicit Appearance(DesktopAppearance& desktop, QObject* parent = nullptr);
    ~Appearance() override;

    bool isDark() const { return m_dark; }
    const SchemeColors& colors() const { return m_dark ? HouseColors::dark : HouseColors::light; }
    bool reducesMotion() const;
    // The user's choice, kept across launches; it wins over the desktop from then on.
    void setReducesMotion(bool reduce);

    // Calls apply now and after every change of colours, for as long as owner lives.
    static void follow(QObject* owner, const std::function<void()>& apply);

    static Appearance& shared();
    static SharedSlot<Appearance>::Scope install(Appearance& appearance);

signals:
    void colorsChanged();
    void motionChanged();

private:
    void updateColors();
    void updateMotion();

    DesktopAppearance& m_desktop;
    QPalette m_lightPalette; // the style's own, which the light look keeps
    bool m_dark = false;
    bool m_reducesMotion = false; // as last announced
};
