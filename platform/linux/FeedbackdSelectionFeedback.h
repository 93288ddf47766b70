#pragma once

#include "platform/SelectionFeedback.h"

#include <QString>

// Haptics through feedbackd on the session bus, where it runs (Linux phones); elsewhere the call
// finds no one and nothing happens.
class FeedbackdSelectionFeedback : public SelectionFeedback
{
public:
    explicit FeedbackdSelectionFeedback(QString appId);

    void prepare() override { }
    void selectionChanged() override;

private:
    QString m_appId;
};
