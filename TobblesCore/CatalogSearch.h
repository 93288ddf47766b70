#pragma once

#include "core/SearchIndex.h"
#include "platform/SharedSlot.h"

#include <QObject>

#include <memory>
#include <optional>

class Tobbles;

// Search over the catalog as the screens use it: the index is built once, on the thread pool, so
// that no keystroke waits for it; a query made before it is ready answers nothing, and ready()
// follows.
class CatalogSearch : public QObject
{
    Q_OBJECT
public:
    // Starts building from the sets the catalog holds now, with the bundle's synonym table.
    explicit CatalogSearch(const Tobbles& catalog, QObject* parent = nullptr);

    bool isReady() const { return m_index != nullptr; }
    // The tobbles that match, best first, toned designs in that skin tone option alone; none until
    // the index is built.
    std::optional<QList<Tobble>> find(const QString& query, int tone) const;

    // Made from the shared catalog on first use.
    static CatalogSearch& shared();
    static SharedSlot<CatalogSearch>::Scope install(CatalogSearch& search);

signals:
    void ready();

private:
    std::shared_ptr<const SearchIndex> m_index;
};
