#pragma once

#include <cmath>
#include <numbers>

// A moment of a loop, 0 ≤ phase < 1, and the periodic curves the painters move things along: all
// of them come back to where they started when the loop does.
struct LoopPhase
{
    double phase = 0;

    // sin over the loop, -1 … 1, cycles times per loop
    double wave(double cycles, double offset = 0) const
    {
        return std::sin(2 * std::numbers::pi * (phase * cycles + offset));
    }
    // 0 … 1, rising cycles times per loop
    double cycle(double cycles, double offset = 0) const { return std::fmod(phase * cycles + offset, 1.0); }
};
