#pragma once

#include <QString>

// Why the catalog, or an item of it, could not be read.
struct CatalogError
{
    enum class Code {
        missing, // no catalog file in the bundle
        unreadable, // not a property list with a dictionary at its root
        malformed, // a set or an item that is not what the catalog holds
        noSuchSet, // a set asked for that the catalog does not have
    };

    Code code;
    QString message;
};
