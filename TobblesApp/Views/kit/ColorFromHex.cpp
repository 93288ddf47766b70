/*
 * Parses leading hex digits into a number and takes its low three bytes as red, green and blue.
 */
#include "views/kit/ColorFromHex.h"

namespace {
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

QColor colorFromHex(QStringView hex)
{
    quint64 value = 0;
    for (const QChar c : hex) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        value = (value << 4) | quint64(digit); // wraps past 16 digits, as an unsigned scan does
    }
    // "ff8000" gives 255, 128, 0; "#ff8000" stops at the '#' and gives black.
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}
