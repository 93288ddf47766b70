#pragma once

#include "views/kit/ViewController.h"

#include <QList>

class QStackedWidget;
struct CatalogError;

// The pages of the catalog, one sticker grid per set, showing the page that activeTabChanged
// names. It has no bar of its own: the main screen's tab bar drives it through the event.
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

protected:
    void viewDidLoad() override;

private:
    void showUnusableCatalog(const CatalogError& error);

    QStackedWidget* m_stack;
    QList<ViewController*> m_pages;
};
