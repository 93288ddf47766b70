/*
 * The app window: the navigation stack, rooted at the main screen, fills it, and the HUD overlay
 * sits outside the layout, raised above it. It emits enteredBackground when minimised or hidden.
 */
#include "views/SceneWindow.h"

#include "views/AppViewController.h"
#include "views/HudOverlay.h"
#include "views/NavigationController.h"

#include <QEvent>
#include <QVBoxLayout>

SceneWindow::SceneWindow(QWidget* parent)
    : QWidget(parent)
    , m_navigation(new NavigationController(new AppViewController, this))
    , m_hud(new HudOverlay(this))
{
    setObjectName(QStringLiteral("sceneWindow"));
    setWindowTitle(QStringLiteral("Zibbit"));
    setMinimumWidth(minimumPhoneWidth);
    resize(420, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigation);
    m_hud->raise();
}

void SceneWindow::changeEvent(QEvent* event)
{
    // isMinimized is checked after the state change, so restoring or maximising the window emits
    // nothing.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        emit enteredBackground();
    QWidget::changeEvent(event);
}

void SceneWindow::hideEvent(QHideEvent* event)
{
    emit enteredBackground();
    QWidget::hideEvent(event);
}
