#include "views/main/SceneWindow.h"

#include "views/kit/NavigationController.h"
#include "views/kit/Storyboard.h"
#include "views/kit/ViewController.h"
#include "views/main/MainStoryboard.h"
#include "views/notices/HudOverlay.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A phone's screen; a smaller desktop gets what fits.
constexpr QSize phoneSize {390, 844};

ViewController* initialScreen()
{
    std::unique_ptr<ViewController> screen = MainStoryboard::shared().instantiateInitialViewController();
    return screen ? screen.release() : new ViewController;
}
} // namespace

SceneWindow::SceneWindow(QWidget* parent)
    : QWidget(parent)
    , m_navigation(new NavigationController(initialScreen(), this))
    , m_hud(new HudOverlay(this))
{
    setObjectName(QStringLiteral("sceneWindow"));
    setWindowTitle(QStringLiteral("Zibbit"));
    setMinimumSize(minimumPhoneWidth, 480);
    QSize size = phoneSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size.expandedTo(minimumSize()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigation);
    m_hud->raise();
}

void SceneWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        emit enteredBackground();
    QWidget::changeEvent(event);
}

void SceneWindow::hideEvent(QHideEvent* event)
{
    emit enteredBackground();
    QWidget::hideEvent(event);
}
