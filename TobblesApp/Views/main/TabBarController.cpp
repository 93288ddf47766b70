#include "views/main/TabBarController.h"

#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/PrintableText.h"
#include "core/Tobbles.h"
#include "views/kit/Storyboard.h"
#include "views/main/MainStoryboard.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QLabel>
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
    setSelectedIndex(id);
}
