#pragma once

// Whether this device can hand a message or a mail to a composer at all.
class ComposerAvailability
{
public:
    virtual ~ComposerAvailability() = default;
    virtual bool canSendText() const = 0;
    virtual bool canSendMail() const = 0;
};
