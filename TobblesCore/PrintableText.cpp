#include "core/PrintableText.h"

#include <QList>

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
    return (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069');
}

} // namespace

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
