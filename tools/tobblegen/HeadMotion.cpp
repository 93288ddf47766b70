#include "HeadMotion.h"

#include "DesignTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double tau = 2 * std::numbers::pi;

double wave(double phase, double cycles, double offset = 0)
{
    return std::sin(tau * (phase * cycles + offset));
}

// 0 at the loop's start, 1 halfway, 0 again at its end.
double swing(double phase, double cycles = 1)
{
    return 0.5 - 0.5 * std::cos(tau * phase * cycles);
}

// A bump of the given width centred on a moment of the loop, wrapping round its end.
double event(double phase, double centre, double width)
{
    double distance = std::abs(phase - centre);
    distance = std::min(distance, 1 - distance);
    return std::exp(-(distance * distance) / (width * width));
}

// A jump's height: a sine arch between take-off and landing, zero on the ground.
double arch(double phase, double takeOff, double landing)
{
    if (phase <= takeOff || phase >= landing)
        return 0;
    return std::sin(std::numbers::pi * (phase - takeOff) / (landing - takeOff));
}

// Squash keeps the volume: what a head loses in height it gains in width.
void squash(HeadPose& pose, double amount)
{
    pose.scaleY = 1 + amount;
    pose.scaleX = 1 / pose.scaleY;
}

HeadPose bounce(double p)
{
    // Two hops: squashed on each landing, stretched as it leaves the ground.
    HeadPose pose;
    const double t = std::fmod(p * 2, 1.0);
    const double height = std::sin(std::numbers::pi * t);
    squash(pose, 0.08 * height - 0.16 * std::pow(1 - height, 6));
    pose.offset = {0, -9 * height};
    return pose;
}

HeadPose shake(double p)
{
    HeadPose pose;
    pose.offset = {2.6 * wave(p, 10), 0.6 * wave(p, 20)};
    pose.angle = 4 * wave(p, 10, 0.25);
    return pose;
}

HeadPose swell(double p)
{
    // Anger builds up, the head swells and trembles harder the bigger it gets.
    HeadPose pose;
    const double grow = swing(p);
    pose.scaleX = pose.scaleY = 1 + 0.12 * grow;
    pose.offset = {1.8 * grow * wave(p, 16), 0};
    return pose;
}

HeadPose swoon(double p)
{
    // Tilts over and melts a little, then gathers itself again.
    HeadPose pose;
    const double melt = swing(p);
    pose.angle = -14 * melt;
    pose.scaleY = 1 - 0.14 * melt;
    pose.scaleX = 1 + 0.1 * melt;
    return pose;
}

HeadPose pop(double p)
{
    // Anticipation (a squash), the pop (a stretch upwards), then follow-through wobbles.
    HeadPose pose;
    const double crouch = event(p, 0.12, 0.06);
    const double rise = arch(p, 0.18, 0.6);
    const double settle = p > 0.45 ? std::exp(-6 * (p - 0.45)) * std::sin(tau * 2.5 * (p - 0.45)) : 0;
    squash(pose, -0.16 * crouch + 0.2 * event(p, 0.26, 0.07) - 0.1 * event(p, 0.62, 0.04) + 0.12 * settle);
    pose.offset = {0, -10 * rise};
    return pose;
}

HeadPose sway(double p)
{
    HeadPose pose;
    pose.angle = 10 * wave(p, 1);
    pose.offset = {2.5 * wave(p, 1), 0};
    return pose;
}

HeadPose nod(double p)
{
    HeadPose pose;
    pose.angle = 4 * wave(p, 2);
    pose.offset = {0, 3.5 * swing(p, 2)};
    squash(pose, -0.05 * swing(p, 2));
    return pose;
}

HeadPose wobble(double p)
{
    HeadPose pose;
    pose.scaleX = 1 + 0.09 * wave(p, 2);
    pose.scaleY = 1 - 0.09 * wave(p, 2);
    pose.angle = 3 * wave(p, 1);
    return pose;
}

HeadPose floatAbout(double p)
{
    HeadPose pose;
    pose.offset = {1.5 * wave(p, 1, 0.25), 5 * wave(p, 1)};
    pose.angle = 6 * wave(p, 1, 0.25);
    return pose;
}

HeadPose pulse(double p)
{
    // A heartbeat: a strong beat and a weaker one.
    HeadPose pose;
    const double beat = event(p, 0.1, 0.05) + 0.7 * event(p, 0.32, 0.05);
    pose.pivot = {50, 54};
    pose.scaleX = pose.scaleY = 1 + 0.18 * beat;
    pose.angle = 4 * std::sin(tau * p);
    return pose;
}

HeadPose jitter(double p)
{
    HeadPose pose;
    pose.offset = {1.8 * wave(p, 10), 1.2 * wave(p, 15, 0.3)};
    squash(pose, 0.05 * wave(p, 5));
    return pose;
}

HeadPose droop(double p)
{
    // Nods off slowly, then snaps awake with an overshoot.
    HeadPose pose;
    const double sink = p < 0.75 ? 0.5 - 0.5 * std::cos(std::numbers::pi * p / 0.75) : 0;
    const double t = (p - 0.75) / 0.25;
    const double snap = p >= 0.75 ? (1 - t) - 0.35 * std::sin(std::numbers::pi * t) : 0;
    const double down = sink + snap;
    pose.offset = {0, 6 * down};
    pose.angle = 12 * down;
    squash(pose, -0.07 * down);
    return pose;
}

HeadPose lean(double p)
{
    HeadPose pose;
    const double tilt = swing(p);
    pose.angle = -12 * tilt;
    pose.offset = {-4 * tilt, 0};
    squash(pose, 0.06 * tilt - 0.05 * event(p, 0.5, 0.08));
    return pose;
}

HeadPose hop(double p)
{
    // Crouch, leap, land squashed, settle.
    HeadPose pose;
    const double air = arch(p, 0.2, 0.62);
    squash(pose,
        -0.16 * event(p, 0.12, 0.06) + 0.14 * event(p, 0.3, 0.06) - 0.18 * event(p, 0.68, 0.05)
            + 0.05 * event(p, 0.82, 0.06));
    pose.offset = {0, -13 * air};
    return pose;
}

HeadPose roll(double p)
{
    HeadPose pose;
    pose.pivot = {50, 54};
    pose.angle = 360 * p;
    pose.offset = {0, -4 * std::abs(wave(p, 2))};
    return pose;
}

struct Row
{
    Motion key;
    HeadPose (*at)(double phase);
};

constexpr std::array<Row, 15> rows {{
    {Motion::bounce, bounce},
    {Motion::shake, shake},
    {Motion::swell, swell},
    {Motion::swoon, swoon},
    {Motion::pop, pop},
    {Motion::sway, sway},
    {Motion::nod, nod},
    {Motion::wobble, wobble},
    {Motion::float_, floatAbout},
    {Motion::pulse, pulse},
    {Motion::jitter, jitter},
    {Motion::droop, droop},
    {Motion::lean, lean},
    {Motion::hop, hop},
    {Motion::roll, roll},
}};
static_assert(DesignTable::inKeyOrder(rows));

} // namespace

QTransform HeadPose::transform() const
{
    QTransform transform;
    transform.translate(pivot.x() + offset.x(), pivot.y() + offset.y());
    transform.rotate(angle);
    transform.scale(scaleX, scaleY);
    transform.translate(-pivot.x(), -pivot.y());
    return transform;
}

HeadPose HeadMotion::at(Motion motion, double phase)
{
    return DesignTable::row(rows, motion).at(phase);
}
