/*
 * Accepts data whose first six bytes are the GIF87a or GIF89a signature.
 */
#include "linux/GifCoder.h"

bool GifCoder::canDecode(QByteArrayView data) const
{
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}
