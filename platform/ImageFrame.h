#pragma once

#include <QImage>

#include <chrono>

// One decoded picture of an image, where it stands in the loop and how long the file says it shows.
struct ImageFrame
{
    QImage image; // premultiplied ARGB
    std::chrono::milliseconds duration {0};
    int index = 0;
};
