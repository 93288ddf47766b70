#pragma once

#include "Canvas.h"

// Props that fly, fall or circle round a head in design units: hearts, tears, steam, stars,
// snow, notes, confetti. Each moves over the loop and comes back to where it started.
namespace Particles {
void kissHeart(const Canvas& canvas);
void risingHearts(const Canvas& canvas);
void orbitHearts(const Canvas& canvas);
void sparkles(const Canvas& canvas);
void steam(const Canvas& canvas);
void shakeLines(const Canvas& canvas);
void shout(const Canvas& canvas);
void stompDust(const Canvas& canvas);
void tears(const Canvas& canvas);
void sweat(const Canvas& canvas);
void starsOrbit(const Canvas& canvas);
void exclaim(const Canvas& canvas);
void question(const Canvas& canvas);
void snowflakes(const Canvas& canvas);
void heatWaves(const Canvas& canvas);
void zzz(const Canvas& canvas);
void moo(const Canvas& canvas);
void lipMark(const Canvas& canvas);
void flies(const Canvas& canvas);
void confetti(const Canvas& canvas);
void notes(const Canvas& canvas);
} // namespace Particles
