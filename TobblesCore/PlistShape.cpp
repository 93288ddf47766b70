#include "core/PlistShape.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Error = PlistShape::Error;
using Verdict = std::expected<void, Error>;

std::unexpected<Error> tooDeep(const PlistShape::Limits& limits)
{
    return std::unexpected(
        Error {Error::Code::tooDeep, u"nests containers deeper than " % QString::number(limits.maxDepth) % u" levels"});
}

std::unexpected<Error> tooMany(const PlistShape::Limits& limits)
{
    return std::unexpected(
        Error {Error::Code::tooMany, u"holds more than " % QString::number(limits.maxValues) % u" values"});
}

std::unexpected<Error> malformed()
{
    return std::unexpected(Error {Error::Code::malformed, QStringLiteral("is not a well-formed binary property list")});
}

bool startsAt(const QByteArray& data, qsizetype at, const char* text)
{
    const auto length = static_cast<qsizetype>(std::strlen(text));
    return at + length <= data.size() && std::memcmp(data.constData() + at, text, static_cast<size_t>(length)) == 0;
}

bool isContainerName(const QByteArray& data, qsizetype at)
{
    return std::ranges::any_of(std::initializer_list<const char*> {"dict", "array"}, [&](const char* name) {
        const auto end = at + static_cast<qsizetype>(std::strlen(name));
        return startsAt(data, at, name) && end < data.size()
            && (data[end] == '>' || data[end] == '/' || data[end] == ' ' || data[end] == '\t' || data[end] == '\r'
                || data[end] == '\n');
    });
}

// Where a comment or CDATA section opening at `at` closes (the end of the data when it never
// does), or nothing for any other tag.
std::optional<qsizetype> unparsedEnd(const QByteArray& data, qsizetype at)
{
    const char* close = startsAt(data, at, "<!--") ? "-->" : startsAt(data, at, "<![CDATA[") ? "]]>" : nullptr;
    if (!close)
        return std::nullopt;
    const qsizetype end = data.indexOf(close, at);
    return end < 0 ? data.size() : end;
}

// Every opening tag is one value; an opening dict or array tag that does not close itself is one
// level deeper, and its closing tag one back up (never below the top, so stray closing tags buy
// no room). A tag with quotes in it never counts as closing itself.
Verdict checkXml(const QByteArray& data, const PlistShape::Limits& limits)
{
    int depth = 0;
    qint64 values = 0;
    for (qsizetype at = data.indexOf('<'); at >= 0; at = data.indexOf('<', at + 1)) {
        if (const auto skipped = unparsedEnd(data, at)) {
            at = *skipped;
            continue;
        }
        const qsizetype end = data.indexOf('>', at);
        if (end < 0)
            break;
        const bool closing = at + 1 < data.size() && data[at + 1] == '/';
        const bool declaration = at + 1 < data.size() && (data[at + 1] == '?' || data[at + 1] == '!');
        const QByteArray tag = data.mid(at, end - at);
        const bool selfClosing = data[end - 1] == '/' && !tag.contains('"') && !tag.contains('\'');
        if (!closing && !declaration && ++values > limits.maxValues)
            return tooMany(limits);
        if (isContainerName(data, at + (closing ? 2 : 1))) {
            if (closing)
                depth = std::max(0, depth - 1);
            else if (!selfClosing && ++depth > limits.maxDepth)
                return tooDeep(limits);
        }
        at = end;
    }
    return {};
}

// A binary list: a table of objects, containers naming their members by index, so one object may
// be a member many times (the parse copies it each time) or of itself.
class BinaryList
{
public:
    BinaryList(const QByteArray& data, const PlistShape::Limits& limits)
        : m_data(data)
        , m_limits(limits)
    {
    }

    Verdict check()
    {
        constexpr qsizetype trailerSize = 32;
        constexpr qsizetype headerSize = 8;
        if (m_data.size() < headerSize + trailerSize)
            return malformed();
        const qsizetype trailer = m_data.size() - trailerSize;
        m_offsetSize = static_cast<unsigned char>(m_data[trailer + 6]);
        m_refSize = static_cast<unsigned char>(m_data[trailer + 7]);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return malformed();
        m_count = number(trailer + 8, 8);
        const quint64 top = number(trailer + 16, 8);
        m_table = number(trailer + 24, 8);
        const auto room = static_cast<quint64>(trailer);
        if (m_count == 0 || top >= m_count || m_table > room || m_count > (room - m_table) / m_offsetSize)
            return malformed();
        if (m_count > static_cast<quint64>(m_limits.maxValues))
            return tooMany(m_limits);
        m_measured.assign(m_count, std::nullopt);
        const auto measured = measure(top, 1);
        if (!measured)
            return std::unexpected(measured.error());
        return {};
    }

private:
    struct Measure
    {
        int height = 0; // containers on the longest way down, this one included
        qint64 values = 0;
    };

    quint64 number(qsizetype at, int size) const
    {
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | static_cast<unsigned char>(m_data[at + i]);
        return value;
    }

    // The object at index, entered at the given level; recursion stops one level past the limit.
    std::expected<Measure, Error> measure(quint64 index, int level)
    {
        if (m_measured[index]) {
            if (level + m_measured[index]->height - 1 > m_limits.maxDepth)
                return tooDeep(m_limits);
            return *m_measured[index];
        }
        const quint64 offset = number(static_cast<qsizetype>(m_table + index * m_offsetSize), m_offsetSize);
        if (offset < 8 || offset >= m_table)
            return malformed();
        const auto marker = static_cast<unsigned char>(m_data[static_cast<qsizetype>(offset)]);
        const int kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD)
            return Measure {0, 1};
        if (level > m_limits.maxDepth)
            return tooDeep(m_limits);
        auto members = memberList(offset, marker);
        if (!members)
            return std::unexpected(members.error());
        Measure result {1, 1};
        const quint64 memberCount = members->second * (kind == 0xD ? 2 : 1);
        for (quint64 i = 0; i < memberCount; ++i) {
            const quint64 member = number(static_cast<qsizetype>(members->first + i * m_refSize), m_refSize);
            if (member >= m_count)
                return malformed();
            const auto inner = measure(member, level + 1);
            if (!inner)
                return inner;
            result.height = std::max(result.height, inner->height + 1);
            result.values += inner->values;
            if (result.values > m_limits.maxValues)
                return tooMany(m_limits);
        }
        m_measured[index] = result;
        return result;
    }

    // Where a container's member indexes start and how many it has (a dictionary has twice as many
    // indexes: keys, then values).
    std::expected<std::pair<quint64, quint64>, Error> memberList(quint64 offset, unsigned char marker) const
    {
        quint64 start = offset + 1;
        quint64 count = marker & 0x0f;
        if (count == 0x0f) {
            if (start >= m_table)
                return malformed();
            const auto sizeMarker = static_cast<unsigned char>(m_data[static_cast<qsizetype>(start)]);
            const int size = 1 << (sizeMarker & 0x0f);
            if ((sizeMarker >> 4) != 0x1 || size > 8 || start + 1 + size > m_table)
                return malformed();
            count = number(static_cast<qsizetype>(start + 1), size);
            start += 1 + size;
        }
        const quint64 kinds = (marker >> 4) == 0xD ? 2 : 1;
        if (count > (m_table - start) / (kinds * m_refSize))
            return malformed();
        return std::pair(start, count);
    }

    const QByteArray& m_data;
    const PlistShape::Limits& m_limits;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_table = 0;
    std::vector<std::optional<Measure>> m_measured;
};

} // namespace

std::expected<void, PlistShape::Error> PlistShape::check(const QByteArray& data, const Limits& limits)
{
    if (data.startsWith("bplist00"))
        return BinaryList(data, limits).check();
    return checkXml(data, limits);
}
