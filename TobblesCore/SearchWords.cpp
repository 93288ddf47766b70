/*
 * Folds text into comparable words and tests whether two words are one edit apart.
 */
#include "core/SearchWords.h"

#include <algorithm>

namespace {

QString folded(const QString& text)
{
    // NFKD splits accented letters into a base and marks, and the marks are dropped, so "Café"
    // becomes "cafe". Apostrophes vanish without a gap ("Can't" becomes "cant"), and every other
    // non-letter, non-digit becomes a space.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isMark() || c == u'\'' || c == u'\u2019')
            continue;
        kept.append(c.isLetterOrNumber() ? c : QChar(u' '));
    }
    return kept;
}

// The longer word is the shorter one with one letter put in.
bool oneInsertApart(QStringView longer, QStringView shorter)
{
    // After the common prefix, the longer word minus its next letter must equal the rest of the
    // shorter: for "heart" and "hert", i is 2 and "rt" equals "rt". The caller guarantees the
    // longer word is exactly one longer.
    qsizetype i = 0;
    while (i < shorter.size() && longer[i] == shorter[i])
        ++i;
    return longer.sliced(i + 1) == shorter.sliced(i);
}

bool oneChangeOrSwapApart(QStringView a, QStringView b)
{
    // Words of equal length differ at i by one letter ("hart" and "hurt"), or by two neighbours
    // swapped ("haert" and "heart" at i = 1), with the rest equal.
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (i == a.size())
        return false; // the same word
    if (a.sliced(i + 1) == b.sliced(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.sliced(i + 2) == b.sliced(i + 2);
}

} // namespace

QStringList SearchWords::split(const QString& text)
{
    return folded(text).split(u' ', Qt::SkipEmptyParts);
}

bool SearchWords::oneEditApart(QStringView a, QStringView b)
{
    if (a.size() == b.size())
        return oneChangeOrSwapApart(a, b);
    if (a.size() == b.size() + 1)
        return oneInsertApart(a, b);
    if (b.size() == a.size() + 1)
        return oneInsertApart(b, a);
    return false;
}
