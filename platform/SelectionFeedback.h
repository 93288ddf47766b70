#pragma once

// The small tick a device gives when a selection changes (a haptic on phones; nothing elsewhere).
class SelectionFeedback
{
public:
    virtual ~SelectionFeedback() = default;
    // Gets ready so the next tick comes without delay.
    virtual void prepare() = 0;
    virtual void selectionChanged() = 0;
};
