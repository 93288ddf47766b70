#include "views/main/TabBarController.h"

#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/PrintableText.h"
#include "core/Tobbles.h"
#include "views/kit/CollectionView.h"
#include "views/kit/SearchField.h"
#include "views/kit/Storyboard.h"
#include "views/main/MainStoryboard.h"
#include "views/main/SearchResultsViewController.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int searchMargin = 6;
} // namespace

TabBarController::TabBarController(QWidget* parent)
    : ViewController(parent)
    , m_searchField(new SearchField(this))
    , m_view(new QStackedWidget(this))
    , m_results(new SearchResultsViewController(m_view))
    , m_stack(new QStackedWidget(m_view))
{
    setObjectName(QStringLiteral("tabBarController"));
    m_view->addWidget(m_stack);
    m_view->addWidget(m_results);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* field = new QVBoxLayout;
    field->setContentsMargins(searchMargin, searchMargin, searchMargin, searchMargin);
    field->addWidget(m_searchField);
    layout->addLayout(field);
    layout->addWidget(m_view, 1);
    addSearch();
}

void TabBarController::addSearch()
{
    auto* find = new QAction(tr("Search Tobbles"), this);
    find->setObjectName(QStringLiteral("findAction"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, [this] {
        m_searchField->setFocus(Qt::ShortcutFocusReason);
        m_searchField->selectAll();
    });
    addAction(find);
    connect(m_searchField, &QLineEdit::textChanged, this, &TabBarController::searchChanged);
    connect(m_searchField, &SearchField::escaped, this, &TabBarController::leaveSearch);
    connect(m_searchField, &SearchField::downPressed, m_results, &SearchResultsViewController::focusResults);
    connect(m_searchField, &QLineEdit::returnPressed, m_results, &SearchResultsViewController::openFirst);
    // The field's description follows the status line, and a screen reader speaks a change to the
    // description of what has the focus.
    connect(m_results, &SearchResultsViewController::statusChanged, m_searchField,
        [this](const QString& status) { m_searchField->setAccessibleDescription(status); });
}

void TabBarController::searchChanged(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        m_view->setCurrentWidget(m_stack);
        m_searchField->setAccessibleDescription({});
        return;
    }
    m_results->search(text);
    m_view->setCurrentWidget(m_results);
}

// Back to the page shown before, its grid taking the keyboard.
void TabBarController::leaveSearch()
{
    m_searchField->clear();
    if (auto* grid = qobject_cast<TobblesCollectionViewController*>(m_stack->currentWidget()))
        grid->collectionView()->setFocus(Qt::OtherFocusReason);
}

// Keys a grid leaves alone come up here: a letter typed on a grid starts a search.
void TabBarController::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.front().isPrint() && !text.front().isSpace()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed)
        return ViewController::keyPressEvent(event);
    m_searchField->setFocus(Qt::OtherFocusReason);
    m_searchField->insert(text);
}

int TabBarController::selectedIndex() const
{
    return m_stack->currentIndex();
}

void TabBarController::setSelectedIndex(int index)
{
    if (index >= 0 && index < m_stack->count())
        m_stack->setCurrentIndex(index);
}

void TabBarController::viewDidLoad()
{
    setUpTabs();
    AppEvents::subscribe(&AppEvents::activeTabChanged, this, [this](int tab) { shouldTransitionToTab(tab); });
}

void TabBarController::setUpTabs()
{
    if (const auto usable = tobbles().usable(); !usable)
        return showUnusableCatalog(usable.error());
    const qsizetype sets = tobbles().setCount();
    for (qsizetype set = 0; set < sets; ++set) {
        std::unique_ptr<ViewController> page
            = MainStoryboard::shared().instantiateViewController(QStringLiteral("tobblesCollectionViewController"));
        auto* grid = dynamic_cast<TobblesCollectionViewController*>(page.get());
        if (!grid)
            continue; // later pages keep their set, so pages and tabs no longer line up
        grid->activeSet = int(set);
        m_pages.append(page.release());
        m_stack->addWidget(grid);
    }
    // The main screen selects the stored tab as it appears, after its pages have appeared: the
    // first page would be laid out and filled for nothing.
    setSelectedIndex(int(DataStore::shared().previousTab()));
}

// In place of the pages, so the window says why it is empty.
void TabBarController::showUnusableCatalog(const CatalogError& error)
{
    const QString reason = PrintableText::escaped(error.message);
    log().error([&]() -> QString { return u"the stickers cannot be shown: " % reason; }, LogSite("setUpTabs()"));
    auto* message
        = new QLabel(tr("Zibbit cannot show its stickers: its catalog could not be read.") % u"\n\n" % reason, m_stack);
    message->setObjectName(QStringLiteral("catalogProblem"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setMargin(24);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_stack->addWidget(message);
}

void TabBarController::shouldTransitionToTab(int id)
{
    log().debug([&] { return QStringLiteral("should transition to %1").arg(id); });
    if (id != selectedIndex())
        m_searchField->clear(); // another tab chosen while searching shows that tab
    setSelectedIndex(id);
}
