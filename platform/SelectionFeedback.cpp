/*
 * Keeps a process-wide slot for the selection haptic whose fallback does nothing. It is apart from
 * the slot Platform::selectionFeedback() reads, so an install through one is not seen by the
 * other.
 */
#include "platform/SelectionFeedback.h"

namespace {
class NoFeedback : public SelectionFeedback
{
public:
    void prepare() override { }
    void selectionChanged() override { }
};

SharedSlot<SelectionFeedback>& slot()
{
    static SharedSlot<SelectionFeedback> shared([] { return std::make_unique<NoFeedback>(); });
    return shared;
}
} // namespace

SelectionFeedback& SelectionFeedback::shared()
{
    return slot().get();
}

SharedSlot<SelectionFeedback>::Scope SelectionFeedback::install(SelectionFeedback& feedback)
{
    return slot().install(feedback);
}
