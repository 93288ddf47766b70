#pragma once

#include "platform/DeviceChassis.h"

// A machine of a chosen kind.
class FixedChassis : public DeviceChassis
{
public:
    explicit FixedChassis(FormFactor formFactor)
        : m_formFactor(formFactor)
    {
    }
    FormFactor formFactor() const override { return m_formFactor; }

private:
    FormFactor m_formFactor;
};
