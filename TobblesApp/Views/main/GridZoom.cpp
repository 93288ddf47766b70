#include "views/main/GridZoom.h"

#include "core/DataStore.h"

#include <algorithm>

namespace {
SharedSlot<GridZoom>& slot()
{
    static SharedSlot<GridZoom> zoom([] { return std::make_unique<GridZoom>(DataStore::shared()); });
    return zoom;
}

// A stored size from another version or edited by hand still gives a size the grid can show.
int bounded(qint64 side)
{
    return int(std::clamp<qint64>(side, GridZoom::minimumSide, GridZoom::maximumSide));
}
} // namespace

GridZoom::GridZoom(DataStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_side(bounded(store.gridCellSize.get()))
{
}

void GridZoom::reset()
{
    setSide(int(DataStore::defaultGridCellSize));
}

void GridZoom::setSide(int side)
{
    side = bounded(side);
    if (side == m_side)
        return;
    m_side = side;
    m_store.gridCellSize.set(side);
    emit changed(side);
}

GridZoom& GridZoom::shared()
{
    return slot().get();
}

SharedSlot<GridZoom>::Scope GridZoom::install(GridZoom& zoom)
{
    return slot().install(zoom);
}
