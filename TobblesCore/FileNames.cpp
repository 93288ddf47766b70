#include "core/FileNames.h"

#include <algorithm>

bool FileNames::isPlainComponent(const QString& name)
{
    constexpr qsizetype maxBytes = 200;
    // A UTF-16 unit is at most three bytes of UTF-8: a short name needs no conversion to measure.
    const bool mayBeTooLong = name.size() * 3 > maxBytes;
    if (name.isEmpty() || name == u"." || name == u".." || (mayBeTooLong && name.toUtf8().size() > maxBytes))
        return false;
    // Printable ASCII, nearly every name, needs no look-up in the Unicode tables.
    return std::ranges::none_of(name, [](QChar c) {
        const bool printableAscii = c.unicode() >= 0x20 && c.unicode() < 0x7f;
        return c == u'/' || c == u'\\' || (!printableAscii && c.category() == QChar::Other_Control);
    });
}
