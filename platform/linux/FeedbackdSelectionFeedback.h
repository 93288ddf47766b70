#pragma once

#include "platform/SelectionFeedback.h"

#include <QString>

class QDBusInterface;

// Selection ticks through feedbackd (org.sigxcpu.Feedback on the session bus), the haptics
// service of Linux phones. Where feedbackd is not running, a tick does nothing.
class FeedbackdSelectionFeedback : public SelectionFeedback
{
public:
    static constexpr auto service = "org.sigxcpu.Feedback";
    static constexpr auto path = "/org/sigxcpu/Feedback";
    static constexpr auto event = "button-pressed";

    explicit FeedbackdSelectionFeedback(QString appId);

    void prepare() override;
    void selectionChanged() override;

private:
    QString m_appId;
    bool m_present = false;
};
