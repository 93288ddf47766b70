#pragma once

#include <QImage>

#include <chrono>

// One decoded picture of an image and how long it shows.
struct ImageFrame
{
    QImage image; // premultiplied ARGB
    std::chrono::milliseconds duration{0};
};
