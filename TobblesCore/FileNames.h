#pragma once

#include <QString>

namespace FileNames {
// True when the text can stand as one plain file name: not empty, not "." or "..", no "/" or "\",
// no NUL or other control character, and at most 200 bytes in UTF-8.
bool isPlainComponent(const QString& name);
} // namespace FileNames
