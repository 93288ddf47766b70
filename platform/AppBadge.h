#pragma once

// The number shown on the app's icon in launchers and docks; 0 hides it.
class AppBadge
{
public:
    virtual ~AppBadge() = default;
    virtual void setCount(int count) = 0;
};
