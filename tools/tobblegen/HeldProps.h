#pragma once

#include "Canvas.h"

// Props in the tobble's hands (its skin's colour) or held up beside its face, in design units:
// flowers, a letter, a thumb, food.
namespace HeldProps {
void rose(const Canvas& canvas);
void letter(const Canvas& canvas);
void bouquet(const Canvas& canvas);
void heartHands(const Canvas& canvas);
void palm(const Canvas& canvas);
void iceCream(const Canvas& canvas);
void waveHand(const Canvas& canvas);
void cheekHands(const Canvas& canvas);
void eyeHands(const Canvas& canvas);
void popcorn(const Canvas& canvas);
void bamboo(const Canvas& canvas);
void thumbUp(const Canvas& canvas);
void thumbDown(const Canvas& canvas);
} // namespace HeldProps
