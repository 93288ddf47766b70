#pragma once

#include <QColor>
#include <QString>

// The colour the matted media of a tobble sit on, which the cell paints behind media without a
// matte so that both look alike. A tobble's set is the first word of its name ("love-kiss").
namespace SetMatte {
QColor forTobble(const QString& name);
} // namespace SetMatte
