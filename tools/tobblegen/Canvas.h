#pragma once

#include "LoopPhase.h"

#include <QColor>
#include <QPainter>

// What every drawing function of a tobble gets for one frame: the painter in design units (the
// square is 100 × 100), the head's skin as tinted at this moment, and the moment of the loop.
struct Canvas
{
    QPainter& painter;
    QColor skin;
    LoopPhase loop;
};
