#pragma once

#include <QWidget>

// A view the collection view places at an item's frame and hands back for reuse when the item
// scrolls away. Subclasses reset what they show in prepareForReuse().
class CollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    // The identifier it was dequeued with; set by the collection view.
    const QString& reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }

    // Called before the cell is handed out again for another item.
    virtual void prepareForReuse() { }
    // Moves keyboard focus into the cell (its button, where it has one); the collection view
    // calls it when arrow keys move to this item and when Tab enters the grid on it. Of a cell's
    // widgets only the current cell's take Tab: the view lends the others click focus meanwhile.
    virtual void takeFocus() { setFocus(Qt::OtherFocusReason); }

private:
    QString m_reuseIdentifier;
};
