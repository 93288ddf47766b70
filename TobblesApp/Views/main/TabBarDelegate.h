#pragma once

// The screen that hosts the tab bar. The bar only asks whether one is attached: taps are stored
// and published only then.
class TabBarDelegate
{
public:
    virtual ~TabBarDelegate() = default;
    virtual void tabBarDidAttach() { }
};
