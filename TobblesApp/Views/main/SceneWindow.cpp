#include "views/main/SceneWindow.h"

#include "core/DataStore.h"
#include "platform/Platform.h"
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
// A phone's screen, and a desktop window with room for several rows of stickers; a smaller
// screen gets what fits.
constexpr QSize phoneSize {390, 844};
constexpr QSize desktopSize {1100, 760};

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
    placeAsLeft();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigation);
    m_hud->raise();
}

// Where the display server lets an app place its window (not on Wayland) the last place is kept
// too; a place on a screen that is gone is moved onto one that is there.
void SceneWindow::placeAsLeft()
{
    if (const std::optional<QByteArray> kept = DataStore::shared().windowGeometry.get(); kept && restoreGeometry(*kept))
        return;
    QSize size = Platform::deviceChassis().isDesktop() ? desktopSize : phoneSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size.expandedTo(minimumSize()));
}

void SceneWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        emit enteredBackground();
    QWidget::changeEvent(event);
}

void SceneWindow::hideEvent(QHideEvent* event)
{
    DataStore::shared().windowGeometry.set(saveGeometry());
    emit enteredBackground();
    QWidget::hideEvent(event);
}
