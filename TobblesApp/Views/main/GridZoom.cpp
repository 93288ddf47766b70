/*
 * Holds the grid's cell side, from 80 to 240, read from the store at construction and clamped.
 * setSide writes the new side to the store and emits changed() only when the clamped side differs.
 * One shared zoom is made on first use over DataStore::shared(), unless install put another in the
 * slot. For example, at 235 zoomIn asks for 255 and gets 240; at 240 it changes nothing and emits
 * nothing.
 */
#include "views/main/GridZoom.h"

#include "core/DataStore.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <array>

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

QList<QAction*> GridZoom::makeActions(QObject* parent, Qt::ShortcutContext context)
{
    struct Step
    {
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
        void (GridZoom::*zoom)();
    };
    const std::array<Step, 3> steps {{
        {"zoomInAction", QT_TRANSLATE_NOOP("TobblesCollectionViewController", "Larger Stickers"),
            {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &GridZoom::zoomIn},
        {"zoomOutAction", QT_TRANSLATE_NOOP("TobblesCollectionViewController", "Smaller Stickers"),
            {QKeySequence::ZoomOut}, &GridZoom::zoomOut},
        {"resetZoomAction", QT_TRANSLATE_NOOP("TobblesCollectionViewController", "Sticker Size as at First"),
            {QKeySequence(Qt::CTRL | Qt::Key_0)}, &GridZoom::reset},
    }};
    QList<QAction*> actions;
    for (const Step& step : steps) {
        // The text is translated in the same context that QT_TRANSLATE_NOOP marked it under, so
        // the translation is found.
        auto* action = new QAction(QCoreApplication::translate("TobblesCollectionViewController", step.text), parent);
        action->setObjectName(QLatin1StringView(step.name));
        action->setShortcuts(step.keys);
        action->setShortcutContext(context);
        // The lambda looks up shared() only when the action fires, so it zooms whatever zoom the
        // slot holds then. On a chassis that is not a desktop the action does nothing.
        QObject::connect(action, &QAction::triggered, action, [zoom = step.zoom] {
            if (Platform::deviceChassis().isDesktop())
                (GridZoom::shared().*zoom)();
        });
        actions.append(action);
    }
    return actions;
}

GridZoom& GridZoom::shared()
{
    return slot().get();
}

SharedSlot<GridZoom>::Scope GridZoom::install(GridZoom& zoom)
{
    return slot().install(zoom);
}
