/*
 * Maps Qt widget events onto a screen life cycle. The view loads once, on polish or first show.
 * Will/did appear wrap each non-spontaneous show, and will/did disappear wrap each hide. Resizes
 * and layout requests post a custom event that runs one coalesced layout pass. The navigation item
 * is made on first use, and the navigation controller is found by walking up the parents.
 */
#include "views/kit/ViewController.h"

#include "views/kit/NamedImage.h"
#include "views/kit/NavigationController.h"
#include "views/kit/NavigationItem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {
constexpr QSize titleLogoSize {54, 38};
// Registered once for the process; this custom event type carries the posted layout pass.
const QEvent::Type layoutPassEvent = QEvent::Type(QEvent::registerEventType());
} // namespace

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
{
}

ViewController::~ViewController() = default;

void ViewController::loadViewIfNeeded()
{
    if (m_loaded)
        return;
    // The flag is set before viewDidLoad, so a loadViewIfNeeded call from inside viewDidLoad
    // returns at once instead of loading twice.
    m_loaded = true;
    viewDidLoad();
}

NavigationItem& ViewController::navigationItem()
{
    // The item is a child of this screen, so it goes when the screen is deleted.
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return *m_navigationItem;
}

NavigationController* ViewController::navigationController() const
{
    // The nearest NavigationController ancestor wins.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* navigation = qobject_cast<NavigationController*>(ancestor))
            return navigation;
    return nullptr;
}

void ViewController::setNeedsLayout()
{
    // While a pass is pending, further requests post nothing, so many resizes in one turn cost one
    // pass.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QCoreApplication::postEvent(this, new QEvent(layoutPassEvent));
}

void ViewController::layoutIfNeeded()
{
    // Runs the pass synchronously and clears the flag; the event already posted later finds
    // nothing pending and does nothing.
    if (m_layoutPending)
        runLayoutPass();
}

void ViewController::setTitleLogo(const QString& name)
{
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("titleLogo"));
    logo->setFixedSize(titleLogoSize);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(NamedImage::pixmap(name, titleLogoSize, devicePixelRatioF()));
    logo->setAccessibleName(QStringLiteral("Zibbit"));
    navigationItem().setTitleView(logo);
}

void ViewController::prepareForSegue(StoryboardSegue&, QObject*) { }

bool ViewController::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish: // before the first show, while what viewDidLoad adds can still show with the screen
        loadViewIfNeeded();
        break;
    case QEvent::Show:
        // Spontaneous shows and hides come from the window system, such as restoring a minimised
        // window, and skip the life cycle.
        if (!event->spontaneous()) {
            loadViewIfNeeded();
            viewWillAppear(false);
            setNeedsLayout();
            // viewDidAppear is queued until the show has finished. It is skipped if the screen was
            // hidden again before then.
            const bool handled = QWidget::event(event);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (isVisible())
                        viewDidAppear(false);
                },
                Qt::QueuedConnection);
            return handled;
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous()) {
            viewWillDisappear(false);
            const bool handled = QWidget::event(event);
            // viewDidDisappear runs only after the base class has handled the hide.
            viewDidDisappear(false);
            return handled;
        }
        break;
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        setNeedsLayout();
        break;
    default:
        // The layout event is consumed here; QWidget never sees this type.
        if (event->type() == layoutPassEvent) {
            layoutIfNeeded();
            return true;
        }
    }
    return QWidget::event(event);
}

void ViewController::runLayoutPass()
{
    // Clearing the flag first means setNeedsLayout calls made from inside layoutSubviews post a
    // new pass instead of being dropped.
    m_layoutPending = false;
    // Loads the view if a layout pass arrives before the first show or polish.
    loadViewIfNeeded();
    layoutSubviews();
    viewDidLayoutSubviews();
}
