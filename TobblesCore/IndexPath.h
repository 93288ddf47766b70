#pragma once

#include <QtGlobal>

// A position in a sectioned list: the grid's cell row within a section.
struct IndexPath
{
    qsizetype section = 0;
    qsizetype row = 0;
};
