#pragma once

// Asks the platform to invite a rating; the platform decides whether it really shows.
class ReviewPrompt
{
public:
    virtual ~ReviewPrompt() = default;
    virtual void requestReview() = 0;
};
