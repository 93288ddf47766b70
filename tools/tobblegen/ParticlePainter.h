#pragma once

#include "LoopPhase.h"
#include "TobbleDesign.h"

#include <QPainter>

#include <functional>

// Props that fly, fall or circle round a head in design units: hearts, tears, steam, stars,
// snow, notes, confetti. Each moves over the loop and comes back to where it started.
class ParticlePainter
{
public:
    ParticlePainter(QPainter& painter, double phase);
    // Draws the prop when it is one of these; false when it is not.
    bool paint(Prop prop);
    void confetti();
    void notes();

private:
    // count things rising from fromY by height, staggered over the loop, fading in and out.
    void rising(int count, double fromY, double height, const std::function<void(QPointF, double, double)>& draw);
    void zzz();

    QPainter& m_painter;
    LoopPhase m_loop;
};
