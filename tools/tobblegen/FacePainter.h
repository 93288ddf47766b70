#pragma once

#include "Canvas.h"
#include "TobbleDesign.h"

// Eyes, brows and mouth of a tobble, in design units, placed for its species. Each moves on its
// own (blinks, glances, chewing) on top of the whole head's motion.
namespace FacePainter {
void paint(const Canvas& canvas, const TobbleDesign& design);
}
