#pragma once

#include "ImageCoder.h"

#include <memory>
#include <vector>

// Loads and caches images for the animated views; decodes with the coders added to it.
class ImageLoader
{
public:
    virtual ~ImageLoader() = default;
    virtual void addCoder(std::shared_ptr<ImageCoder> coder) = 0;
    virtual std::vector<std::shared_ptr<ImageCoder>> coders() const = 0;
    virtual void clearMemoryCache() = 0;
    // Starts clearing on the loader's own thread; returns at once.
    virtual void clearDiskCache() = 0;
};
