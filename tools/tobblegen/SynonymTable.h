#pragma once

#include <QString>

// The words people type for the catalog's words ("laugh": "lol", "haha"), which search reads beside
// the catalog: a JSON object of word to list of words. Returns an error text, empty on success.
namespace SynonymTable {
QString write(const QString& path);
} // namespace SynonymTable
