/*
 * Holds a type declaration as a map, together with the keys for its entries. UTType::declaration
 * fills the identifier, conforms-to, description and tag specification keys, and leaves the icon,
 * reference URL and version keys unset.
 */
#pragma once

#include <QString>
#include <QVariantMap>

// A type's declaration: identifier, parents, tags and description, keyed as below.
struct UTTypeDeclaration
{
    QVariantMap dictionaryValue;
};

inline const QString kUTTypeIdentifierKey = QStringLiteral("UTTypeIdentifier");
inline const QString kUTTypeTagSpecificationKey = QStringLiteral("UTTypeTagSpecification");
inline const QString kUTTypeConformsToKey = QStringLiteral("UTTypeConformsTo");
inline const QString kUTTypeDescriptionKey = QStringLiteral("UTTypeDescription");
inline const QString kUTTypeIconFileKey = QStringLiteral("UTTypeIconFile");
inline const QString kUTTypeReferenceURLKey = QStringLiteral("UTTypeReferenceURL");
inline const QString kUTTypeVersionKey = QStringLiteral("UTTypeVersion");
