/*
 * Hosts a stack of screens under a fixed 44-pixel bar whose only content is a centred logo label.
 * The constructor pushes root. Each push shows the new screen on top, and the stack takes
 * ownership of it. pop removes only screens above the root.
 */
#include "views/NavigationController.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int barHeight = 44;
constexpr QSize titleLogoSize {54, 38};
} // namespace

NavigationController::NavigationController(QWidget* root, QWidget* parent)
    : QWidget(parent)
    , m_bar(new QWidget(this))
    , m_titleLogo(new QLabel(m_bar))
    , m_stack(new QStackedWidget(this))
{
    m_bar->setObjectName(QStringLiteral("navigationBar"));
    m_bar->setFixedHeight(barHeight);
    m_bar->setAutoFillBackground(true);
    m_titleLogo->setObjectName(QStringLiteral("titleLogo"));
    m_titleLogo->setFixedSize(titleLogoSize);
    m_titleLogo->setAlignment(Qt::AlignCenter);
    m_titleLogo->setAccessibleName(QStringLiteral("Zibbit"));
    // Until the logo artwork is bundled, the logo area shows the name in the brand colour.
    m_titleLogo->setText(QStringLiteral("Zibbit"));
    m_bar->setStyleSheet(QStringLiteral("#navigationBar { background: #fafafa; border-bottom: 1px solid #d8d8de; }"
                                        "#titleLogo { color: #6c6ed7; font-weight: bold; font-size: 17px; }"));

    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(8, 3, 8, 3);
    // Stretches on both sides keep the logo centred at any bar width.
    barLayout->addStretch();
    barLayout->addWidget(m_titleLogo);
    barLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    // Stretch 1 gives the stack all the height the bar does not take.
    layout->addWidget(m_stack, 1);
    push(root);
}

void NavigationController::push(QWidget* screen)
{
    m_stack->addWidget(screen);
    m_stack->setCurrentWidget(screen);
}

void NavigationController::pop()
{
    if (m_stack->count() <= 1)
        return;
    QWidget* top = m_stack->currentWidget();
    m_stack->removeWidget(top);
    // deleteLater lets the popped screen finish any event it is handling before it is destroyed.
    top->deleteLater();
}
