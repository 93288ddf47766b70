/*
 * Recognises WebP by the RIFF tag at byte 0 and WEBP at byte 8.
 */
#include "linux/WebPCoder.h"

bool WebPCoder::canDecode(QByteArrayView data) const
{
    return data.size() >= 12 && data.first(4) == "RIFF" && data.sliced(8, 4) == "WEBP";
}
