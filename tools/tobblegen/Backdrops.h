#pragma once

#include "Canvas.h"

// Props that stand behind the head, in design units: a big heart, a halo, rays, a rainbow, clouds,
// flames, a ghost. Each moves on its own over the loop.
namespace Backdrops {
void bigHeart(const Canvas& canvas);
void halo(const Canvas& canvas);
void sunRays(const Canvas& canvas);
void rainbow(const Canvas& canvas);
void stormCloud(const Canvas& canvas);
void fire(const Canvas& canvas);
void explosion(const Canvas& canvas);
void grumbleCloud(const Canvas& canvas);
void ghost(const Canvas& canvas);
} // namespace Backdrops
