#pragma once

#include "Canvas.h"

// Props on the head or the face, in design units: hats, horns, a monocle, an arrow through the head,
// puffed or blushing cheeks, a zipped mouth.
namespace WornProps {
void blush(const Canvas& canvas);
void vein(const Canvas& canvas);
void fuse(const Canvas& canvas);
void puffCheeks(const Canvas& canvas);
void horns(const Canvas& canvas);
void crown(const Canvas& canvas);
void monocle(const Canvas& canvas);
void zipper(const Canvas& canvas);
void eggshell(const Canvas& canvas);
void partyHat(const Canvas& canvas);
void headphones(const Canvas& canvas);
void arrow(const Canvas& canvas);
} // namespace WornProps
