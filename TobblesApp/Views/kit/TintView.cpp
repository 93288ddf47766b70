/*
 * Paints a black dimming over its whole area, scaled by alpha. It keeps a full-size OverlayButton
 * on top whose click publishes the close-share-menu event.
 */
#include "views/kit/TintView.h"

#include "core/AppEvents.h"
#include "views/kit/OverlayButton.h"

#include <QPainter>

namespace {
constexpr QColor dimming {0, 0, 0, 115};
}

TintView::TintView(QWidget* parent)
    : QWidget(parent)
    , m_button(new OverlayButton(this))
{
    setObjectName(QStringLiteral("tintView"));
    m_button->setObjectName(QStringLiteral("tintViewButton"));
    m_button->setAccessibleName(tr("Close"));
    connect(m_button, &OverlayButton::clicked, this, &TintView::tintViewButtonDidPress);
}

void TintView::setAlpha(qreal alpha)
{
    m_alpha = alpha;
    update();
}

void TintView::tintViewButtonDidPress()
{
    AppEvents::publishCloseShareMenu();
}

void TintView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor color = dimming;
    // Alpha is clamped to 0–1 and scales the base 115/255; an alpha of 0.5 gives about 57/255.
    color.setAlphaF(static_cast<float>(dimming.alphaF() * qBound(0.0, m_alpha, 1.0)));
    painter.fillRect(rect(), color);
}

void TintView::resizeEvent(QResizeEvent*)
{
    // Keeping the button the view's size means any tap on the tint reaches it.
    m_button->setGeometry(rect());
}
