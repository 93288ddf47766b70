#pragma once

#include "sharing/SharingService.h"

#include <qcoro/qcorotask.h>

#include <optional>

// Hears a tap on a service cell: the cell's service, none when the cell was never given one.
class SharingCollectionViewCellDelegate
{
public:
    virtual ~SharingCollectionViewCellDelegate() = default;
    virtual QCoro::Task<> didSelectSharingService(std::optional<SharingService> service) = 0;
};
