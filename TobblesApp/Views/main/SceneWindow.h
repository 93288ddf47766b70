#pragma once

#include <QWidget>

class HudOverlay;
class NavigationController;

// The app's one window: the navigation controller with the main screen, and the notice overlay.
class SceneWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minimumPhoneWidth = 360;

    explicit SceneWindow(QWidget* parent = nullptr);

    NavigationController* navigationController() const { return m_navigation; }
    HudOverlay* hud() const { return m_hud; }

signals:
    // The window was hidden or minimised, or the app stopped being the active one.
    void enteredBackground();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeAsLeft();

    NavigationController* m_navigation;
    HudOverlay* m_hud;
};
