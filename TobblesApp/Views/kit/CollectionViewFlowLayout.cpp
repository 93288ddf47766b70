/*
 * Lays out a collection view's items in wrapping rows and answers geometry and keyboard-navigation
 * queries from the result. prepare walks the sections top to bottom, and placeSection stacks each
 * section's header, rows and footer and returns the next section's top. finishRow centres each
 * completed row vertically before the alignRow hook moves it. Every query reads m_sections as the
 * last prepare left it, so prepare must run again after the data, the delegate's answers or the
 * width change; flattened gives navigation one index order across sections.
 */
#include "views/kit/CollectionViewFlowLayout.h"

#include "views/kit/CollectionView.h"
#include "views/kit/CollectionViewDelegateFlowLayout.h"

#include <algorithm>

namespace {

// Items of one row share the row's vertical centre.
bool inSameRow(const CollectionViewFlowLayout::Attributes& a, const CollectionViewFlowLayout::Attributes& b)
{
    // finishRow centres every item on its row's middle, so equal centres mark one row; the section
    // check keeps rows of neighbouring sections apart.
    return a.indexPath.section == b.indexPath.section && qFuzzyCompare(a.frame.center().y(), b.frame.center().y());
}

// Squared distance orders points the same way as distance does, so itemNearest needs no square
// root.
qreal distanceSquared(const QPointF& a, const QPointF& b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

} // namespace

void CollectionViewFlowLayout::prepare(CollectionView& view, CollectionViewDelegateFlowLayout* delegate, qreal width)
{
    // Clearing first keeps placeSection's appends in step with section numbers, which frameFor and
    // headerFrame index by.
    m_sections.clear();
    qreal top = 0;
    const qsizetype count = view.numberOfSections();
    for (qsizetype section = 0; section < count; ++section)
        top = placeSection(view, delegate, section, top, width);
    // Rows run from where the user's language starts a line; the items themselves are not mirrored.
    if (view.layoutDirection() == Qt::RightToLeft) {
        // Mirrors each item about the view's middle: with width 300, a frame from 10 to 60 moves
        // to 240 to 290. Headers and footers span the full width and need no change.
        for (SectionAttributes& placed : m_sections) {
            for (Attributes& item : placed.items)
                item.frame.moveLeft(width - item.frame.right());
        }
    }
    // The height is the bottom of the last section, or 0 when there are no sections.
    m_contentSize = QSizeF(width, top);
}

qreal CollectionViewFlowLayout::placeSection(
    CollectionView& view, CollectionViewDelegateFlowLayout* delegate, qsizetype section, qreal top, qreal width)
{
    // Each setting comes from the delegate when there is one, else from the layout's own default.
    const QMarginsF inset = delegate ? delegate->insetForSection(view, *this, section) : sectionInset;
    const qreal lineSpacing = delegate ? delegate->minimumLineSpacing(view, *this, section) : minimumLineSpacing;
    const qreal interitemSpacing
        = delegate ? delegate->minimumInteritemSpacing(view, *this, section) : minimumInteritemSpacing;
    const qreal left = inset.left();
    const qreal right = width - inset.right();

    SectionAttributes out;
    qreal y = top;
    const QSizeF header = delegate ? delegate->referenceSizeForHeader(view, *this, section) : headerReferenceSize;
    if (header.height() > 0) {
        // Headers and footers span the whole width, ignoring the section inset; a height of 0 or
        // less places none and leaves the rect empty.
        out.header = QRectF(0, y, width, header.height());
        y += header.height();
    }
    const qsizetype count = view.numberOfItems(section);
    // An empty section skips the insets too, so it is only as tall as its header and footer.
    if (count > 0) {
        y += inset.top();
        QList<Attributes> row;
        qreal x = left;
        qreal rowHeight = 0;
        for (qsizetype item = 0; item < count; ++item) {
            const IndexPath indexPath {section, item};
            const QSizeF size
                = (delegate ? delegate->sizeForItem(view, *this, indexPath) : itemSize).expandedTo(QSizeF(0, 0));
            // Wraps only a row that already has an item, so an item wider than the insets still
            // gets a row of its own. With width 200, no inset, items 50 wide and spacing 10, x
            // runs 0, 60, 120, then 180 + 50 > 200 starts a new row.
            if (!row.isEmpty() && x + size.width() > right) {
                finishRow(row, rowHeight, left, right, out);
                // Rows are spaced by the tallest item of the row just finished plus the line
                // spacing.
                y += rowHeight + lineSpacing;
                x = left;
                rowHeight = 0;
            }
            row.append({indexPath, QRectF(QPointF(x, y), size)});
            x += size.width() + interitemSpacing;
            rowHeight = std::max(rowHeight, size.height());
        }
        // The last row is still open here because count > 0; it ends with the bottom inset rather
        // than line spacing.
        finishRow(row, rowHeight, left, right, out);
        y += rowHeight + inset.bottom();
    }
    const QSizeF footer = delegate ? delegate->referenceSizeForFooter(view, *this, section) : footerReferenceSize;
    if (footer.height() > 0) {
        out.footer = QRectF(0, y, width, footer.height());
        y += footer.height();
    }
    out.bounds = QRectF(0, top, width, y - top);
    m_sections.append(out);
    return y;
}

void CollectionViewFlowLayout::finishRow(
    QList<Attributes>& row, qreal rowHeight, qreal left, qreal right, SectionAttributes& out) const
{
    // Centres each item on the row: a 30-high item in a 50-high row moves down by 10.
    for (Attributes& item : row)
        item.frame.moveTop(item.frame.top() + (rowHeight - item.frame.height()) / 2);
    alignRow(row, left, right);
    // Clearing after the append lets placeSection reuse the same list for the next row.
    out.items.append(row);
    row.clear();
}

void CollectionViewFlowLayout::alignRow(QList<Attributes>&, qreal, qreal) const { }

QList<CollectionViewFlowLayout::Attributes> CollectionViewFlowLayout::itemsIn(const QRectF& rect) const
{
    // Only the vertical extent counts: rows never scroll sideways, and an item wider than the view
    // overflows to the right but is still in sight.
    QList<Attributes> found;
    for (const SectionAttributes& section : m_sections) {
        // Whole sections outside the rectangle are skipped before their items are checked;
        // touching edges count as meeting.
        if (section.bounds.bottom() < rect.top() || section.bounds.top() > rect.bottom())
            continue;
        for (const Attributes& item : section.items) {
            if (item.frame.bottom() >= rect.top() && item.frame.top() <= rect.bottom())
                found.append(item);
        }
    }
    return found;
}

std::optional<QRectF> CollectionViewFlowLayout::frameFor(const IndexPath& indexPath) const
{
    // Anything not placed by the last prepare, negative indexes included, gives no frame.
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return std::nullopt;
    const QList<Attributes>& items = m_sections[indexPath.section].items;
    if (indexPath.row < 0 || indexPath.row >= items.size())
        return std::nullopt;
    return items[indexPath.row].frame;
}

QRectF CollectionViewFlowLayout::headerFrame(qsizetype section, qreal visibleTop) const
{
    if (section < 0 || section >= m_sections.size())
        return {};
    const SectionAttributes& attributes = m_sections[section];
    QRectF frame = attributes.header;
    // Unpinned headers, and sections without one, keep their placed frame.
    if (!sectionHeadersPinToVisibleBounds || frame.height() <= 0)
        return frame;
    const qreal lowest = attributes.bounds.bottom() - frame.height();
    // The header follows visibleTop, but never rises above its own place or sinks so low that it
    // leaves the section. With header top 100, height 40 and section bottom 500: visibleTop 50
    // gives 100, 300 gives 300, and 480 gives 460.
    frame.moveTop(std::max(frame.top(), std::min(visibleTop, lowest)));
    return frame;
}

// The pointers point into m_sections and stay valid only until the next prepare clears it.
QList<const CollectionViewFlowLayout::Attributes*> CollectionViewFlowLayout::flattened() const
{
    QList<const Attributes*> items;
    for (const SectionAttributes& section : m_sections) {
        for (const Attributes& item : section.items)
            items.append(&item);
    }
    return items;
}

qsizetype CollectionViewFlowLayout::flatIndex(const IndexPath& indexPath) const
{
    if (!frameFor(indexPath))
        return -1;
    // Adds the item counts of all earlier sections: with sections of 3 and 4 items, {1, 2} maps to
    // 3 + 2 = 5.
    qsizetype index = indexPath.row;
    for (qsizetype section = 0; section < indexPath.section; ++section)
        index += m_sections[section].items.size();
    return index;
}

std::optional<IndexPath> CollectionViewFlowLayout::firstItem() const
{
    const auto items = flattened();
    if (items.isEmpty())
        return std::nullopt;
    return items.first()->indexPath;
}

std::optional<IndexPath> CollectionViewFlowLayout::lastItem() const
{
    const auto items = flattened();
    if (items.isEmpty())
        return std::nullopt;
    return items.last()->indexPath;
}

std::optional<IndexPath> CollectionViewFlowLayout::itemAfter(const IndexPath& indexPath, int step) const
{
    const auto items = flattened();
    const qsizetype from = flatIndex(indexPath);
    const qsizetype to = from + step;
    // Either end falling outside the placed items gives none, so a step never wraps past the first
    // or last item.
    if (from < 0 || to < 0 || to >= items.size())
        return std::nullopt;
    return items[to]->indexPath;
}

std::optional<IndexPath> CollectionViewFlowLayout::itemInNeighbouringRow(
    const IndexPath& indexPath, int direction) const
{
    const auto items = flattened();
    const qsizetype from = flatIndex(indexPath);
    if (from < 0)
        return std::nullopt;
    const auto inRange = [&](qsizetype index) { return index >= 0 && index < items.size(); };
    // Skips the rest of the current row in the given direction; running off the items before
    // another row starts gives none.
    qsizetype index = from + direction;
    while (inRange(index) && inSameRow(*items[index], *items[from]))
        index += direction;
    if (!inRange(index))
        return std::nullopt;
    const Attributes& rowMember = *items[index];
    const qreal x = items[from]->frame.center().x();
    const auto distance = [&](qsizetype i) { return std::abs(items[i]->frame.center().x() - x); };
    qsizetype best = index;
    // Scans only the neighbouring row and keeps the member whose centre is horizontally closest to
    // the starting item's.
    for (; inRange(index) && inSameRow(*items[index], rowMember); index += direction) {
        // Ties go to the lower index. Moving up, the scan runs downward in index, so an equal
        // later find replaces best; moving down, an equal find never does.
        const bool earlierOfEqual = distance(index) == distance(best) && index < best; // either way, the same pick
        if (distance(index) < distance(best) || earlierOfEqual)
            best = index;
    }
    return items[best]->indexPath;
}

std::optional<IndexPath> CollectionViewFlowLayout::itemNearest(const QPointF& point) const
{
    const auto items = flattened();
    // min_element keeps the first of equal distances, so a tie goes to the earlier item; no items
    // gives end.
    const auto nearest = std::ranges::min_element(
        items, {}, [&](const Attributes* item) { return distanceSquared(item->frame.center(), point); });
    if (nearest == items.end())
        return std::nullopt;
    return (*nearest)->indexPath;
}
