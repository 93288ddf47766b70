#pragma once

#include "TobbleDesign.h"

#include <QPointF>
#include <QTransform>

// Where the whole head is at phase 0 ≤ p < 1 of its loop: squash and stretch about a pivot (the
// chin, so a squashed head stays on the ground), a tilt and an offset, in design units (the square
// is 100 × 100). Anticipation and follow-through are bumps placed before and after the main move;
// every motion is periodic in p.
struct HeadPose
{
    QPointF pivot {50, 90};
    QPointF offset;
    double angle = 0; // degrees, clockwise
    double scaleX = 1;
    double scaleY = 1;

    QTransform transform() const;
};

namespace HeadMotion {
HeadPose at(Motion motion, double phase);
}
