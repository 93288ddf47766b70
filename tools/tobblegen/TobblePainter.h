#pragma once

#include "TobbleDesign.h"

#include <QPainter>

// Draws one frame of a tobble: a cartoon head filling a square, at phase 0 ≤ p < 1 of its loop.
// Every motion is periodic in p, so the last frame leads back into the first.
class TobblePainter
{
public:
    TobblePainter(QPainter& painter, const QRectF& square, const TobbleDesign& design, double phase);
    void paint();

private:
    // Design units: the square is 100 × 100.
    QPointF at(double x, double y) const;
    double u(double value) const;
    double wave(double cycles = 1, double offset = 0) const; // sin over the loop, -1 … 1

    void head();
    void ears();
    void eyes();
    void eye(double x, double y, double look);
    void brows(double tilt);
    void mouth();
    void extras();
    void heart(const QPointF& centre, double size, const QColor& colour);
    void star(const QPointF& centre, double size, const QColor& colour);
    void drop(const QPointF& tip, double size, const QColor& colour);
    void blush(double alpha);

    QPainter& m_painter;
    QRectF m_square;
    const TobbleDesign& m_design;
    double m_phase;
    QPointF m_offset; // whole-head motion (bounce, shake), in design units
};
