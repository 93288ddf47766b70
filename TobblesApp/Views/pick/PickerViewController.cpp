/*
 * Builds the quick picker from a search field, a status label and an icon-mode grid fed by a
 * QStandardItemModel. Each text change calls showTobbles, which fills the grid with the first set
 * from tobbles() when the query is blank, or with up to shownLimit search results otherwise.
 * CatalogSearch's ready signal repeats that once a pending search can answer. The field keeps the
 * focus while an event filter forwards arrow and page keys to the grid. Enter or activation emits
 * picked with the current tobble, Escape emits cancelled, and icons are cached by tobble name
 * across queries.
 */
#include "views/pick/PickerViewController.h"

#include "core/Asset.h"
#include "core/CatalogSearch.h"
#include "core/DataStore.h"
#include "core/Tobbles.h"
#include "views/kit/SearchField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr QSize cellSize {72, 72};
constexpr int margin = 8;

// Only these keys go to the grid; the rest, Home and End included, stay with the field for editing
// the query.
bool movesInTheGrid(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right
        || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}
} // namespace

PickerViewController::PickerViewController(QWidget* parent)
    : ViewController(parent)
    , m_field(new SearchField(this))
    , m_status(new QLabel(this))
    , m_grid(new QListView(this))
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("pickerViewController"));
    m_status->setObjectName(QStringLiteral("pickerStatus"));
    m_grid->setObjectName(QStringLiteral("pickerGrid"));
    m_grid->setAccessibleName(tr("Tobbles to Pick"));
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setIconSize(cellSize);
    // A 72x72 icon plus the 8 margin makes each grid cell 80x80.
    m_grid->setGridSize(cellSize + QSize(margin, margin));
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setMovement(QListView::Static);
    m_grid->setUniformItemSizes(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setModel(m_model);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_field);
    layout->addWidget(m_status);
    layout->addWidget(m_grid, 1);
    m_field->installEventFilter(this);
    m_grid->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &PickerViewController::showTobbles);
    connect(m_field, &QLineEdit::returnPressed, this, &PickerViewController::pickCurrent);
    connect(m_field, &SearchField::escaped, this, &PickerViewController::cancelled);
    connect(m_grid, &QListView::activated, this, &PickerViewController::pickCurrent);
    // A query typed before the catalog could answer shows "Searching…"; this connection runs
    // showTobbles again, so the results appear without another keystroke.
    connect(&CatalogSearch::shared(), &CatalogSearch::ready, this, &PickerViewController::showTobbles);
}

void PickerViewController::reset()
{
    m_field->clear();
    showTobbles();
    // The focus is set last, after the grid is filled, so the field takes the keyboard over the
    // refreshed favorites.
    m_field->setFocus(Qt::OtherFocusReason);
}

QString PickerViewController::status() const
{
    return m_status->text();
}

// The field keeps the keyboard while the arrows move the grid's current tobble.
bool PickerViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress
        && movesInTheGrid(static_cast<QKeyEvent*>(event)->key())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The grid gets its own copy of the key and the field's event is consumed by returning
        // true, so the field's cursor does not move as well.
        QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_grid, &moved);
        return true;
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit cancelled();
        return true;
    }
    return ViewController::eventFilter(watched, event);
}

void PickerViewController::showTobbles()
{
    const QString query = m_field->text();
    // A query of only spaces counts as blank and shows the favorites.
    if (query.trimmed().isEmpty()) {
        const auto& sets = tobbles().tobbles();
        // An empty tobbles() list gives an empty grid instead of reading front() of nothing.
        fill(sets.isEmpty() ? QList<Tobble>() : sets.front());
        return setStatus(m_shown.isEmpty() ? tr("No favorites yet: type to search") : tr("Favorites"));
    }
    const auto found = CatalogSearch::shared().find(query, DataStore::shared().skinTone());
    // find gives no value while the search cannot answer yet; the ready signal brings the call
    // back.
    if (!found)
        return setStatus(tr("Searching…"));
    // The grid is capped but the status counts everything found: 150 matches show 60 tiles and
    // report 150.
    fill(found->mid(0, shownLimit));
    setStatus(SearchField::foundText(found->size(), query));
}

// The field's description follows the status line: a screen reader speaks a change to the
// description of what has the focus.
void PickerViewController::setStatus(const QString& status)
{
    SearchField::showStatus(*m_status, status);
    m_field->setAccessibleDescription(status);
}

void PickerViewController::fill(const QList<Tobble>& tobbles)
{
    m_shown = tobbles;
    // clear deletes the previous items, so m_shown and the model rows stay in the same order, row
    // for row.
    m_model->clear();
    for (const Tobble& tobble : tobbles) {
        auto* item = new QStandardItem(iconOf(tobble), QString());
        item->setToolTip(tobble.localizedDescription);
        item->setData(tobble.localizedDescription, Qt::AccessibleTextRole);
        item->setData(tobble.name(), Qt::AccessibleDescriptionRole);
        m_model->appendRow(item);
    }
    // The first tile is made current so that Enter from the field picks it right away.
    if (!tobbles.isEmpty())
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void PickerViewController::pickCurrent()
{
    // With no current index row 0 is used; with an empty list the size check stops any emit.
    const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : 0;
    if (row < m_shown.size())
        emit picked(m_shown.at(row));
}

// The still placeholder the grids show before their animation, kept for the next query.
QIcon PickerViewController::iconOf(const Tobble& tobble)
{
    const auto known = m_icons.constFind(tobble.name());
    if (known != m_icons.cend())
        return *known;
    const auto image = Asset(tobble.name(), placeholderImageConfig).image();
    const QIcon icon = image ? QIcon(QPixmap::fromImage(*image)) : QIcon();
    m_icons.insert(tobble.name(), icon);
    return icon;
}
