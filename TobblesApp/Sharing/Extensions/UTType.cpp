/*
 * Implements UTType on top of TypeIdentifierTable: the declaration, description, conformance and
 * tags all come from the table row for the identifier. Types that are not in the table yield
 * nothing. Equality and hashing both ignore case, so UTType can serve as a QHash key.
 */
#include "sharing/Extensions/UTType.h"

#include "sharing/Extensions/TypeIdentifierTable.h"

#include <QHashFunctions>

bool UTType::operator==(const UTType& other) const
{
    return stringValue.compare(other.stringValue, Qt::CaseInsensitive) == 0;
}

bool UTType::isDeclared() const
{
    return TypeIdentifierTable::find(stringValue).has_value();
}

bool UTType::isDynamic() const
{
    return stringValue.startsWith(u"dyn.", Qt::CaseInsensitive);
}

// A tag class with no values is left out of the tag map, so public.image gets an empty tag
// specification, while public.jpeg lists jpeg and jpg along with image/jpeg.
std::optional<UTTypeDeclaration> UTType::declaration() const
{
    const auto entry = TypeIdentifierTable::find(stringValue);
    if (!entry)
        return std::nullopt;
    QVariantMap tags;
    if (!entry->extensions.isEmpty())
        tags.insert(kUTTagClassFilenameExtension.name, entry->extensions);
    if (!entry->mimeTypes.isEmpty())
        tags.insert(kUTTagClassMIMEType.name, entry->mimeTypes);
    return UTTypeDeclaration {{
        {kUTTypeIdentifierKey, QString::fromLatin1(entry->identifier)},
        {kUTTypeConformsToKey, entry->conformsTo},
        {kUTTypeDescriptionKey, QString::fromLatin1(entry->description)},
        {kUTTypeTagSpecificationKey, tags},
    }};
}

std::optional<QString> UTType::typeDescription() const
{
    const auto entry = TypeIdentifierTable::find(stringValue);
    return entry ? std::optional(QString::fromLatin1(entry->description)) : std::nullopt;
}

bool UTType::conforms(const UTType& other) const
{
    return TypeIdentifierTable::conforms(stringValue, other.stringValue);
}

// Only the extension and MIME tag classes return tags. Any other class, or a class with no entries
// for this row, gives nothing rather than an empty list.
std::optional<QStringList> UTType::allTags(const UTTypeTagClass& tagClass) const
{
    const auto entry = TypeIdentifierTable::find(stringValue);
    if (!entry)
        return std::nullopt;
    const QStringList& tags = tagClass == kUTTagClassFilenameExtension ? entry->extensions
        : tagClass == kUTTagClassMIMEType                              ? entry->mimeTypes
                                                                       : QStringList();
    return tags.isEmpty() ? std::nullopt : std::optional(tags);
}

// The first listed tag is the preferred one, such as jpeg for public.jpeg. front() is reached only
// after allTags has ruled out an empty list.
std::optional<QString> UTType::preferredTag(const UTTypeTagClass& tagClass) const
{
    const auto tags = allTags(tagClass);
    return tags ? std::optional(tags->front()) : std::nullopt;
}

size_t qHash(const UTType& type, size_t seed)
{
    return qHash(type.stringValue.toLower(), seed);
}
