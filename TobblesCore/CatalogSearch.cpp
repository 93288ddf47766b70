/*
 * Builds the search index on the global thread pool and stores it on the main thread, then emits
 * ready(). shared() and install() share one lazily filled slot.
 */
#include "core/CatalogSearch.h"

#include "core/Logger.h"
#include "core/Tobbles.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace {

SharedSlot<CatalogSearch>& slot()
{
    static SharedSlot<CatalogSearch> shared([] { return std::make_unique<CatalogSearch>(tobbles()); });
    return shared;
}

} // namespace

CatalogSearch::CatalogSearch(const Tobbles& catalog, QObject* parent)
    : QObject(parent)
{
    // The pool's tasks end before the application object does; the answer comes back on the main
    // thread to a search that may be gone by then.
    QThreadPool::globalInstance()->start([self = QPointer(this), sets = catalog.tobbles()] {
        auto synonyms = SearchSynonyms::load();
        // A missing or unreadable synonym table does not stop the build. The index is made with an
        // empty table, and the reason is carried back so it can be logged.
        auto index = std::make_shared<const SearchIndex>(sets, synonyms.value_or(SearchSynonyms()));
        std::optional<CatalogError> problem;
        if (!synonyms)
            problem = synonyms.error();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, index, problem] {
            // The warning is logged even when the search has been destroyed.
            if (problem)
                log().warning([&]() -> QString { return u"searching without synonyms: " % problem->message; });
            if (!self)
                return;
            self->m_index = index;
            emit self->ready();
        });
    });
}

std::optional<QList<Tobble>> CatalogSearch::find(const QString& query, int tone) const
{
    // The index stays null until the pool task's answer arrives, so a query before that gets
    // nullopt rather than an empty list.
    if (!m_index)
        return std::nullopt;
    return m_index->find(query, tone);
}

CatalogSearch& CatalogSearch::shared()
{
    return slot().get();
}

SharedSlot<CatalogSearch>::Scope CatalogSearch::install(CatalogSearch& search)
{
    return slot().install(search);
}
