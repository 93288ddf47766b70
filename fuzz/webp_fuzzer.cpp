// Any bytes, as a WebP: opening, then a whole loop and one frame more (the rewind), every other frame
// passed over as a view far behind does.
#include "linux/WebPAnimation.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto opened
        = WebPAnimation::open(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!opened)
        return 0;
    WebPAnimation& animation = **opened;
    for (int i = 0; i <= animation.header().frameCount; ++i) {
        const bool decoded = i % 2 == 0 ? bool(animation.nextFrame()) : bool(animation.skipFrame());
        if (!decoded)
            break;
    }
    return 0;
}
