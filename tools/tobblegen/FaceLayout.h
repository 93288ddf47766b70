#pragma once

#include "TobbleDesign.h"

// Where a species carries its features, in design units: the height of its eyes, how far each
// eye sits from the middle, and the height of its mouth.
struct FaceLayout
{
    double eyeY;
    double spread;
    double mouthY;

    static FaceLayout of(Face face);
};
