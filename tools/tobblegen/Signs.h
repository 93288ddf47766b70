#pragma once

#include "Canvas.h"

// Bubbles and symbols beside the head, in design units: what the tobble thinks, says or feels.
namespace Signs {
void heartBubble(const Canvas& canvas);
void brokenHeart(const Canvas& canvas);
void grawlix(const Canvas& canvas);
void scribble(const Canvas& canvas);
void ellipsis(const Canvas& canvas);
} // namespace Signs
