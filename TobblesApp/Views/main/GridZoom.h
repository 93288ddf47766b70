#pragma once

#include "platform/SharedSlot.h"

#include <QList>
#include <QObject>

class QAction;

class DataStore;

// The side of a desktop grid's cells, zoomed by the user in steps and kept across launches. Every
// page of the grid follows the one shared zoom.
class GridZoom : public QObject
{
    Q_OBJECT
public:
    static constexpr int minimumSide = 80;
    static constexpr int maximumSide = 240;
    static constexpr int step = 20;

    explicit GridZoom(DataStore& store, QObject* parent = nullptr);

    int side() const { return m_side; }
    void zoomIn() { setSide(m_side + step); }
    void zoomOut() { setSide(m_side - step); }
    void reset();

    // The steps a user takes, named, each with its shortcuts in the given context: Ctrl+plus (or
    // Ctrl+=), Ctrl+minus and Ctrl+0, as browsers zoom. They zoom the shared zoom on a desktop only.
    static QList<QAction*> makeActions(QObject* parent, Qt::ShortcutContext context);

    // The zoom over the shared data store.
    static GridZoom& shared();
    static SharedSlot<GridZoom>::Scope install(GridZoom& zoom);

signals:
    void changed(int side);

private:
    void setSide(int side);

    DataStore& m_store;
    int m_side;
};
