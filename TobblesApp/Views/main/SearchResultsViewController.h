#pragma once

#include "core/Tobble.h"
#include "views/kit/ViewController.h"

class QLabel;
class TobblesCollectionViewController;

// The search results of every set on one grid page, best first, in the chosen skin tone, under a
// line that says how many there are, or in words that there are none.
class SearchResultsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit SearchResultsViewController(QWidget* parent = nullptr);

    void search(const QString& query);
    // What the status line says, as a screen reader hears it.
    QString status() const;
    const QList<Tobble>& found() const { return m_found; }
    // Opens the share screen of the best match, as a tap on it does; false when there is none.
    bool openFirst();
    // Moves the keyboard focus to the results' grid, when it shows any.
    void focusResults();

signals:
    void statusChanged(const QString& status);

private:
    void showResults();
    void setStatus(const QString& status);

    QLabel* m_status;
    TobblesCollectionViewController* m_grid;
    QString m_query;
    QList<Tobble> m_found;
};
