#pragma once

#include "TobbleDesign.h"

#include <QPainter>

// Draws one frame of a tobble: a cartoon head filling a square, at phase 0 ≤ p < 1 of its loop.
// The whole head moves (HeadMotion) and carries its face and props along; every motion is
// periodic in p, so the last frame leads back into the first.
class TobblePainter
{
public:
    TobblePainter(QPainter& painter, const QRectF& square, const TobbleDesign& design, double phase);
    void paint();

private:
    QColor tintedSkin() const;
    void cheeks();

    QPainter& m_painter;
    QRectF m_square;
    const TobbleDesign& m_design;
    double m_phase;
};
