/*
 * Measures text in terminal columns and writes out characters that would steer the display. Each
 * function walks code points from toUcs4, so a surrogate pair counts as one character. columnsOf
 * gives 0 for marks and format characters, and 2 for code points in wideRanges. padded builds on
 * columns.
 */
#include "core/PrintableText.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

bool steersDisplay(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // These code-point ranges are escaped as well as the control and separator categories above.
    return (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069');
}

// Wide and fullwidth characters (East Asian Width W and F) of the scripts we show.
constexpr std::pair<char32_t, char32_t> wideRanges[] {
    {0x1100, 0x115f},
    {0x2e80, 0x303e},
    {0x3041, 0x33ff},
    {0x3400, 0x4dbf},
    {0x4e00, 0x9fff},
    {0xa000, 0xa4cf},
    {0xac00, 0xd7a3},
    {0xf900, 0xfaff},
    {0xfe30, 0xfe4f},
    {0xff00, 0xff60},
    {0xffe0, 0xffe6},
    {0x1f300, 0x1f64f},
    {0x20000, 0x3fffd},
};

qsizetype columnsOf(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        break;
    }
    const bool wide
        = std::ranges::any_of(wideRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
    return wide ? 2 : 1;
}

} // namespace

qsizetype PrintableText::columns(const QString& text)
{
    qsizetype used = 0;
    // A combining accent counts 0, so "e" followed by U+0301 is 1 column.
    for (const char32_t c : text.toUcs4())
        used += columnsOf(c);
    return used;
}

QString PrintableText::padded(const QString& text, qsizetype columns)
{
    const qsizetype used = PrintableText::columns(text);
    // Only pads, never truncates: "漢a" is 3 columns, so padding to 5 adds 2 spaces; text already 5
    // or wider comes back unchanged.
    return used >= columns ? text : text + QString(columns - used, u' ');
}

QString PrintableText::escaped(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t c : text.toUcs4()) { // code points, so a pair of surrogates stays one character
        if (steersDisplay(c))
            shown += QString::asprintf("\\u%04x", static_cast<unsigned>(c));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}
