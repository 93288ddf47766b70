#pragma once

#include "LoopPhase.h"
#include "TobbleDesign.h"

#include <QPainter>

// The prop of a tobble, in design units: what sits behind the head (a rainbow, a halo, a storm
// cloud) and what sits in front of it (hands, hats, glasses; ParticlePainter draws what flies
// about). Each has a motion of its own over the loop.
class PropPainter
{
public:
    PropPainter(QPainter& painter, const TobbleDesign& design, const QColor& skin, double phase);
    void behind();
    void front();

private:
    void partyHat();
    void headphones();

    QPainter& m_painter;
    const TobbleDesign& m_design;
    QColor m_skin;
    LoopPhase m_loop;
};
