/*
 * Builds one button per catalog set when the bar gets a parent and lays them out with equal
 * stretch. The stored previous tab starts active. A click marks every button inactive and then the
 * tapped one active, and asks for setActiveTab only while a delegate is set. Left and Right arrive
 * as moveFocus steps and move the keyboard focus along the row.
 */
#include "views/main/TabBar.h"

#include "core/ActiveTab.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/Tobbles.h"
#include "views/kit/Appearance.h"
#include "views/main/TabBarButton.h"
#include "views/main/TabBarTables.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {
}

TabBar::TabBar(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("tabBar"));
    setAccessibleName(tr("Sets"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

bool TabBar::event(QEvent* event)
{
    // The base class handles the event first, so parentWidget() already returns the new parent.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget())
        willMoveToSuperview(parentWidget());
    return handled;
}

void TabBar::willMoveToSuperview(QWidget*)
{
    m_layout->setDirection(QBoxLayout::LeftToRight);
    m_layout->setAlignment(Qt::AlignVCenter);
    const qsizetype sets = tobbles().setCount();
    for (qsizetype set = 0; set < sets; ++set) {
        const auto [active, inactive] = iconNames(set);
        TabBarButton* button = tabBarButtonFor(int(set), active, inactive);
        m_layout->addWidget(button, 1); // equal shares
        m_buttons.append(button);
    }
    if (m_buttons.isEmpty())
        return;
    const qint64 stored = DataStore::shared().previousTab();
    // A stored tab out of range, negative or past the last set, falls back to the first button.
    // For example, 7 with five sets gives button 0.
    TabBarButton* active = m_buttons.at(stored >= 0 && stored < m_buttons.size() ? stored : 0);
    active->isActive = true;
    active->updateAppearance();
}

TabBarButton* TabBar::tabBarButtonFor(int id, const QString& iconActive, const QString& iconInactive)
{
    log().info([&] { return QStringLiteral("tabBarButton:%1:%2:%3").arg(id).arg(iconActive, iconInactive); });
    const int side = height();
    auto* button = new TabBarButton(this);
    button->setGeometry(0, 0, side, side);
    button->setObjectName(QStringLiteral("tabBarButton%1").arg(id));
    button->setAccessibleName(tabTitle(id));
    button->index = id;
    button->iconActive = iconActive;
    button->iconInactive = iconInactive;
    button->color = tabColor(id);
    button->showInactive();
    connect(button, &TabBarButton::clicked, this, [this, button] { buttonClicked(button); });
    connect(button, &TabBarButton::moveFocus, this, [this, button](int step) { moveFocus(button, step); });
    return button;
}

void TabBar::buttonClicked(QObject* sender)
{
    log().error([&] { return QStringLiteral("buttonClicked:%1").arg(sender ? sender->objectName() : QString()); });
    auto* tapped = qobject_cast<TabBarButton*>(sender);
    if (!tapped)
        return;
    // Without a delegate a tap only changes the look of the buttons.
    if (delegate)
        setActiveTab(tapped->index);
    // Every button is cleared first, so at most one is left active.
    for (TabBarButton* button : std::as_const(m_buttons)) {
        button->isActive = false;
        button->showInactive();
    }
    // The tapped button's own index picks the button to activate. An index outside the list leaves
    // every button inactive.
    if (tapped->index >= 0 && tapped->index < m_buttons.size()) {
        TabBarButton* active = m_buttons.at(tapped->index);
        active->isActive = true;
        active->updateAppearance();
    }
}

void TabBar::moveFocus(TabBarButton* from, int step)
{
    // A step past either end does nothing: the focus does not wrap around.
    const qsizetype next = m_buttons.indexOf(from) + step;
    if (next >= 0 && next < m_buttons.size())
        m_buttons.at(next)->setFocus(Qt::TabFocusReason);
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Appearance::shared().colors().chrome);
}
