#include "views/main/TabBarController.h"

#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/Tobbles.h"
#include "views/kit/Storyboard.h"
#include "views/main/MainStoryboard.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TabBarController::TabBarController(QWidget* parent)
    : ViewController(parent)
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("tabBarController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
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

void TabBarController::shouldTransitionToTab(int id)
{
    log().debug([&] { return QStringLiteral("should transition to %1").arg(id); });
    setSelectedIndex(id);
}
