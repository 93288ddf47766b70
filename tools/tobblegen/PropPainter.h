#pragma once

#include "Canvas.h"
#include "TobbleDesign.h"

// The prop of a tobble, in design units: what stands behind the head (a rainbow, a halo, a storm
// cloud) and what is in front of it (hands, hats, glasses, what flies about). Each has a motion of
// its own over the loop.
namespace PropPainter {
void behind(const Canvas& canvas, Prop prop);
void front(const Canvas& canvas, Prop prop);
} // namespace PropPainter
