#pragma once

#include <QString>

namespace PrintableText {

// The text with every character that could steer a terminal or reorder a line (control
// characters, line and paragraph separators, bidirectional controls) written as \uXXXX.
QString escaped(const QString& text);

// How many terminal columns the text takes: East Asian wide characters two, combining marks none.
qsizetype columns(const QString& text);

// The text followed by spaces to fill that many terminal columns, counting what a terminal
// shows: East Asian wide characters take two columns, combining marks none.
QString padded(const QString& text, qsizetype columns);

} // namespace PrintableText
