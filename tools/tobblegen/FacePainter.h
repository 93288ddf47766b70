#pragma once

#include "LoopPhase.h"
#include "TobbleDesign.h"

#include <QPainter>

// Eyes, brows and mouth of a tobble, in design units, placed for its species. Each moves on its
// own (blinks, glances, chewing) on top of the whole head's motion.
class FacePainter
{
public:
    FacePainter(QPainter& painter, const TobbleDesign& design, const QColor& skin, double phase);
    void paint();

private:
    void eyes();
    void eye(const QPointF& centre, double size, const QPointF& look, double open = 1);
    void lid(const QPointF& centre, double size, double slant);
    void brows();
    void mouth();
    void openMouth(double width, double depth, bool tongue);

    QPainter& m_painter;
    const TobbleDesign& m_design;
    QColor m_skin;
    LoopPhase m_loop;
    double m_eyeY;
    double m_spread;
    double m_mouthY;
};
