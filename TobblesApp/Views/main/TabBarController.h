#pragma once

#include "views/kit/ViewController.h"

#include <QList>

class QStackedWidget;
class SearchField;
class SearchResultsViewController;
struct CatalogError;

// The pages of the catalog, one sticker grid per set, showing the page that activeTabChanged
// names. It has no bar of its own: the main screen's tab bar drives it through the event. Above
// the pages, the search field: while it holds words, the results of every set show in their place
// (Ctrl+F, or typing on a grid, goes to the field; Escape there goes back to the page).
class TabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit TabBarController(QWidget* parent = nullptr);

    const QList<ViewController*>& viewControllers() const { return m_pages; }
    int selectedIndex() const;
    void setSelectedIndex(int index);

    void setUpTabs();
    void shouldTransitionToTab(int id);

    SearchField* searchField() const { return m_searchField; }
    SearchResultsViewController* searchResults() const { return m_results; }

protected:
    void viewDidLoad() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showUnusableCatalog(const CatalogError& error);
    void addSearch();
    void searchChanged(const QString& text);
    void leaveSearch();

    SearchField* m_searchField;
    QStackedWidget* m_view; // the pages, or the search results
    SearchResultsViewController* m_results;
    QStackedWidget* m_stack;
    QList<ViewController*> m_pages;
};
