#pragma once

#include <functional>
#include <optional>

// A value computed on first read and then kept for good.
template <typename Value>
struct Memoize
{
    std::optional<Value> memento;
    std::function<Value()> compute;

    const Value& get()
    {
        if (!memento)
            memento = compute();
        return *memento;
    }
};
