#pragma once

#include "core/Tobble.h"
#include "sharing/SharingService.h"

#include <qcoro/qcorotask.h>

// Hears which service was chosen in a sharing grid, with the tobble it shows; finishes when the
// share has been handed on.
class SharingServiceViewControllerDelegate
{
public:
    virtual ~SharingServiceViewControllerDelegate() = default;
    virtual QCoro::Task<> didSelectSharingService(SharingService service, Tobble tobble) = 0;
};
