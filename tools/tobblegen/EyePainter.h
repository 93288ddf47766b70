#pragma once

#include "Canvas.h"
#include "FaceLayout.h"
#include "TobbleDesign.h"

// The eyes of a tobble, where its species carries them. Each kind moves on its own (blinks,
// glances, twinkles) on top of the whole head's motion.
namespace EyePainter {
void paint(const Canvas& canvas, Eyes eyes, const FaceLayout& layout);
}
