#pragma once

#include "sharing/Extensions/UTTypeDeclaration.h"
#include "sharing/Extensions/UTTypeTagClass.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// One uniform type identifier ("public.image"). Identifiers that differ only in case are the
// same type.
struct UTType
{
    QString stringValue;

    bool operator==(const UTType& other) const;

    bool isDeclared() const;
    // Generated identifiers ("dyn.…") name no declared type.
    bool isDynamic() const;
    std::optional<UTTypeDeclaration> declaration() const;
    // Types are declared by this system's own table, not by a bundle.
    std::optional<QUrl> declaringBundleURL() const { return std::nullopt; }
    std::optional<QString> typeDescription() const;
    bool conforms(const UTType& other) const;
    std::optional<QString> preferredTag(const UTTypeTagClass& tagClass) const;
    std::optional<QStringList> allTags(const UTTypeTagClass& tagClass) const;
    const QString& description() const { return stringValue; }
};

// Consistent with equality: identifiers that differ only in case hash alike.
size_t qHash(const UTType& type, size_t seed = 0);
