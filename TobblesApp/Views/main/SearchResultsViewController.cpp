/*
 * Shows search results for one stored query and runs the search again whenever the query is set,
 * the catalog search reports ready, or the skin tone changes. While the search has no answer yet,
 * the status reads Searching and the last results stay. Otherwise the grid shows the results and
 * is hidden when there are none. setStatus emits statusChanged() only when the text differs.
 */
#include "views/main/SearchResultsViewController.h"

#include "core/AppEvents.h"
#include "core/CatalogSearch.h"
#include "core/DataStore.h"
#include "views/kit/CollectionView.h"
#include "views/kit/SearchField.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QLabel>
#include <QVBoxLayout>

SearchResultsViewController::SearchResultsViewController(QWidget* parent)
    : ViewController(parent)
    , m_status(new QLabel(this))
    , m_grid(new TobblesCollectionViewController(this))
{
    setObjectName(QStringLiteral("searchResultsViewController"));
    m_status->setObjectName(QStringLiteral("searchStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    m_status->setMargin(6);
    m_grid->setObjectName(QStringLiteral("searchResultsGrid"));
    m_grid->collectionView()->setAccessibleName(tr("Search Results"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_status);
    layout->addWidget(m_grid, 1);
    connect(&CatalogSearch::shared(), &CatalogSearch::ready, this, &SearchResultsViewController::showResults);
    AppEvents::subscribe(&AppEvents::skinToneChanged, this, [this](int) { showResults(); });
}

void SearchResultsViewController::search(const QString& query)
{
    m_query = query;
    showResults();
}

void SearchResultsViewController::showResults()
{
    // An empty query leaves the last results and status as they were.
    if (m_query.isEmpty())
        return;
    const auto found = CatalogSearch::shared().find(m_query, DataStore::shared().skinTone());
    // No answer yet means the search is not ready. Its ready signal calls showResults again.
    if (!found)
        return setStatus(tr("Searching…"));
    m_found = *found;
    m_grid->showFound(m_found);
    m_grid->setVisible(!m_found.isEmpty());
    setStatus(SearchField::foundText(m_found.size(), m_query));
}

void SearchResultsViewController::setStatus(const QString& status)
{
    // A skin-tone change that finds the same count gives the same text, so nothing is emitted and
    // a screen reader is not told again.
    if (status == m_status->text())
        return;
    SearchField::showStatus(*m_status, status);
    emit statusChanged(status);
}

QString SearchResultsViewController::status() const
{
    return m_status->text();
}

bool SearchResultsViewController::openFirst()
{
    if (m_found.isEmpty())
        return false;
    // m_found is in best-first order, so front() is the best match.
    AppEvents::publishTobbleSelected(m_found.front());
    return true;
}

void SearchResultsViewController::focusResults()
{
    if (!m_found.isEmpty())
        m_grid->collectionView()->setFocus(Qt::TabFocusReason);
}
