#pragma once

#include "TobbleDesign.h"

#include <QPainter>

// The head of each species, in design units: ears, mane and horns behind, then the face's base and
// its markings (muzzle, snout, stripes, beak). The face painter draws eyes and mouth on top.
namespace HeadPainter {
void paint(QPainter& painter, Face face, const QColor& skin, double phase);
}
