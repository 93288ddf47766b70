/*
 * Reads property-list files through libplist and gives typed access to their dictionaries.
 * readFile caps the size, runs PlistShape's check on the raw bytes, and only then parses. It
 * returns the root as Owned, which frees the tree with plist_free. The accessors take a dictionary
 * node and a key, and yield nullopt when the key is missing or holds another type.
 */
#include "core/Plist.h"

#include <QFile>

#include <cstdlib>

namespace {
// A catalog is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 maxFileSize = qint64(64) * 1024 * 1024;

plist_t child(plist_t dictionary, const char* key, plist_type type)
{
    // With no conversion: an integer stored under a key that string() asks for gives nullopt.
    plist_t node = plist_dict_get_item(dictionary, key);
    return node != nullptr && plist_get_node_type(node) == type ? node : nullptr;
}
} // namespace

std::expected<Plist::Owned, Plist::ReadError> Plist::readFile(const QString& path, const PlistShape::Limits& limits)
{
    QFile file(path);
    // The size is checked before readAll, so a file over 64 MiB is never loaded; it fails as
    // unreadable with an empty message.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return std::unexpected(ReadError {});
    const QByteArray data = file.readAll();
    if (const auto shape = PlistShape::check(data, limits); !shape)
        return std::unexpected(ReadError {ReadError::Code::outOfShape, shape.error().message});
    plist_t root = nullptr;
    // The cast cannot truncate, because maxFileSize is far below the uint32_t range.
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
    if (root == nullptr)
        return std::unexpected(ReadError {});
    return Owned(root);
}

bool Plist::isDictionary(plist_t node)
{
    return node != nullptr && plist_get_node_type(node) == PLIST_DICT;
}

bool Plist::forEachEntry(plist_t dictionary, const std::function<bool(const QString&, plist_t)>& visit)
{
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(dictionary, &iterator);
    bool completed = true;
    while (completed) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dictionary, iterator, &key, &value);
        if (key == nullptr)
            break;
        const QString text = QString::fromUtf8(key);
        // libplist allocates each key; it is copied into a QString first, then freed. The value
        // stays owned by the dictionary.
        std::free(key);
        completed = visit(text, value);
    }
    std::free(iterator);
    return completed;
}

std::optional<QString> Plist::string(plist_t dictionary, const char* key)
{
    plist_t node = child(dictionary, key, PLIST_STRING);
    if (node == nullptr)
        return std::nullopt;
    uint64_t length = 0;
    // The length is passed on, so the text is not cut at an embedded NUL.
    const char* text = plist_get_string_ptr(node, &length);
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

std::optional<qint64> Plist::integer(plist_t dictionary, const char* key)
{
    plist_t node = child(dictionary, key, PLIST_UINT);
    if (node == nullptr)
        return std::nullopt;
    uint64_t value = 0;
    plist_get_uint_val(node, &value);
    return static_cast<qint64>(value); // libplist keeps signed integers in two's complement
}

std::optional<bool> Plist::boolean(plist_t dictionary, const char* key)
{
    plist_t node = child(dictionary, key, PLIST_BOOLEAN);
    if (node == nullptr)
        return std::nullopt;
    uint8_t value = 0;
    plist_get_bool_val(node, &value);
    // Any nonzero byte counts as true.
    return value != 0;
}
