#pragma once

#include "platform/SharedSlot.h"

// The short haptic of a changed selection. Where the device has no haptics it does nothing.
class SelectionFeedback
{
public:
    virtual ~SelectionFeedback() = default;
    virtual void prepare() = 0;
    virtual void selectionChanged() = 0;

    // The composition root installs the device's; until then, nothing is felt.
    static SelectionFeedback& shared();
    static SharedSlot<SelectionFeedback>::Scope install(SelectionFeedback& feedback);
};
