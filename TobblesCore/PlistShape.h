#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

// Checks a property list's bytes before libplist sees them. libplist parses binary lists in
// quadratic time and frees every list by recursion, so a deeply nested file hangs or crashes it,
// and a binary list can name one object many times, which the parse copies every time.
namespace PlistShape {

struct Limits
{
    int maxDepth = 0; // containers inside containers, the root counting as one
    qint64 maxValues = 0; // values of every kind once the list is parsed, references expanded
};

// Why the bytes are not a list within the limits.
struct Error
{
    enum class Code {
        tooDeep, // containers nest past maxDepth
        tooMany, // more than maxValues values
        malformed, // a binary list whose structure cannot be followed
    };

    Code code;
    QString message;
};

// XML is measured by its tags (comments and CDATA skipped), a little generously; its parser
// reports what else is wrong with it.
std::expected<void, Error> check(const QByteArray& data, const Limits& limits);

} // namespace PlistShape
