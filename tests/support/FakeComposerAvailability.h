/*
 * An availability fake whose two answers are the public fields, both false until a test sets them.
 */
#pragma once

#include "platform/ComposerAvailability.h"

class FakeComposerAvailability : public ComposerAvailability
{
public:
    bool canSendText() const override { return text; }
    bool canSendMail() const override { return mail; }

    bool text = false;
    bool mail = false;
};
