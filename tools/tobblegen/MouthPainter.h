#pragma once

#include "Canvas.h"
#include "TobbleDesign.h"

// The mouth of a tobble at the height its species carries it, moving on its own (chewing,
// panting, wailing) on top of the whole head's motion.
namespace MouthPainter {
void paint(const Canvas& canvas, Mouth mouth, double y);
}
