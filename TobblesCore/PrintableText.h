#pragma once

#include <QString>

namespace PrintableText {

// The text with every character that could steer a terminal or reorder a line (control
// characters, line and paragraph separators, bidirectional controls) written as \uXXXX.
QString escaped(const QString& text);

} // namespace PrintableText
