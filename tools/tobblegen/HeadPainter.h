#pragma once

#include "Canvas.h"
#include "TobbleDesign.h"

// The head of each species, in design units: ears, mane and horns behind, then the face's base and
// its markings (muzzle, snout, stripes, beak). The face painter draws eyes and mouth on top.
namespace HeadPainter {
void paint(const Canvas& canvas, Face face);
}
