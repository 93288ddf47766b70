#pragma once

#include "core/Tobble.h"
#include "views/kit/ViewController.h"

#include <QHash>
#include <QIcon>

class QLabel;
class QListView;
class QStandardItemModel;
class SearchField;

// The quick picker: the search field, focused, over a compact grid of the favorites while it is
// empty and of the search results as words are typed. The arrow keys move in the grid from the
// field; Enter picks the current tobble (the first when none is current), Escape cancels.
class PickerViewController : public ViewController
{
    Q_OBJECT
public:
    // Enough to choose from at a glance; a longer list asks for more words.
    static constexpr qsizetype shownLimit = 60;

    explicit PickerViewController(QWidget* parent = nullptr);

    // Empties the field and shows the favorites, the field taking the keyboard.
    void reset();
    SearchField* searchField() const { return m_field; }
    QListView* grid() const { return m_grid; }
    QString status() const;

signals:
    void picked(const Tobble& tobble);
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTobbles();
    void setStatus(const QString& status);
    void fill(const QList<Tobble>& tobbles);
    void pickCurrent();
    QIcon iconOf(const Tobble& tobble);

    SearchField* m_field;
    QLabel* m_status;
    QListView* m_grid;
    QStandardItemModel* m_model;
    QList<Tobble> m_shown;
    QHash<QString, QIcon> m_icons;
};
