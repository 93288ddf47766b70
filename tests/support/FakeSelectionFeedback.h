/*
 * Each call bumps its own counter, so preparing and selection changes are checked apart.
 */
#pragma once

#include "platform/SelectionFeedback.h"

// Counts the haptics asked for.
class FakeSelectionFeedback : public SelectionFeedback
{
public:
    void prepare() override { ++prepared; }
    void selectionChanged() override { ++changes; }

    int prepared = 0;
    int changes = 0;
};
