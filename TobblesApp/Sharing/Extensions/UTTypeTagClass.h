#pragma once

#include <QString>

// A kind of tag a type carries: file-name extensions or MIME types.
struct UTTypeTagClass
{
    QString name;

    bool operator==(const UTTypeTagClass&) const = default;
};

inline size_t qHash(const UTTypeTagClass& tagClass, size_t seed = 0)
{
    return qHash(tagClass.name, seed);
}

inline const UTTypeTagClass kUTTagClassFilenameExtension {QStringLiteral("public.filename-extension")};
inline const UTTypeTagClass kUTTagClassMIMEType {QStringLiteral("public.mime-type")};
