#include "views/main/GridZoomButton.h"

#include "platform/Platform.h"
#include "views/main/GridZoom.h"

#include <QAccessibleWidget>
#include <QMenu>

namespace {
// The menu's steps are named actions of the button too, which screen readers and automation call
// at once: a popup menu is no part of the application's tree on the accessibility bus.
class AccessibleZoomButton : public QAccessibleWidget
{
public:
    explicit AccessibleZoomButton(QWidget* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names {pressAction()};
        for (const QAction* step : steps())
            names.append(step->text());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            return static_cast<QToolButton*>(widget())->click();
        for (QAction* step : steps()) {
            if (step->text() == name)
                return step->trigger();
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QList<QAction*> steps() const
    {
        const auto* menu = widget()->findChild<QMenu*>(QStringLiteral("zoomMenu"));
        return menu ? menu->actions() : QList<QAction*>();
    }
};

QAccessibleInterface* accessibleZoomButton(const QString& className, QObject* object)
{
    if (className != QLatin1String("GridZoomButton") || !object->isWidgetType())
        return nullptr;
    return new AccessibleZoomButton(static_cast<QWidget*>(object));
}
} // namespace

GridZoomButton::GridZoomButton(QWidget* parent)
    : BarButtonItem(QStringLiteral("bar-button-zoom"), tr("Sticker Size"), parent)
{
    setObjectName(QStringLiteral("zoomButton"));
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(accessibleZoomButton), true);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("zoomMenu"));
    menu->setAccessibleName(tr("Sticker Size"));
    // The grid's own shortcuts do the work; here they are only shown beside each step.
    for (QAction* action : GridZoom::makeActions(menu, Qt::WidgetShortcut))
        menu->addAction(action);
    connect(this, &QToolButton::clicked, menu,
        [this, menu] { menu->popup(mapToGlobal(QPoint(width() - menu->sizeHint().width(), height()))); });
    connect(&Platform::deviceChassis(), &DeviceChassis::formFactorChanged, this, [this] { setVisible(m_wanted); });
}

void GridZoomButton::setVisible(bool visible)
{
    m_wanted = visible;
    BarButtonItem::setVisible(visible && Platform::deviceChassis().isDesktop());
}
