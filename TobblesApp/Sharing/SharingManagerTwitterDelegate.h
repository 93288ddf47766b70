#pragma once

#include "core/Asset.h"

// Kept for the share screen, which registers itself; no sharing route calls it.
class SharingManagerTwitterDelegate
{
public:
    virtual ~SharingManagerTwitterDelegate() = default;
    virtual void shareOnTwitter(const Asset& asset) = 0;
};
