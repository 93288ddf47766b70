#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What this system knows of type identifiers: the types of the app's files and their parents,
// with their tags. Identifiers compare without regard to case.
namespace TypeIdentifierTable {

struct Entry
{
    const char* identifier;
    const char* description;
    QStringList conformsTo; // direct parents
    QStringList extensions;
    QStringList mimeTypes;
};

std::optional<Entry> find(const QString& identifier);
// The identifier whose preferred file-name extension this is (case does not matter).
std::optional<QString> identifierForExtension(const QString& extension);
// Reflexive and transitive over the table's parents.
bool conforms(const QString& identifier, const QString& parent);

} // namespace TypeIdentifierTable
