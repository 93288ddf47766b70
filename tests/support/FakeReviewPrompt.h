/*
 * A review prompt that only counts how often a review is requested.
 */
#pragma once

#include "platform/ReviewPrompt.h"

class FakeReviewPrompt : public ReviewPrompt
{
public:
    void requestReview() override { ++requests; }
    int requests = 0;
};
