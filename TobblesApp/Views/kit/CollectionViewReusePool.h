#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// The views of one kind by reuse identifier: how to make them and the ones waiting for reuse.
// Waiting views sit in a holder that is never shown, outside the collection view's widget tree,
// so neither Tab nor the accessibility tree reaches a view that is not on screen.
template <typename View>
class CollectionViewReusePool
{
public:
    using Factory = std::function<View*()>;
    // Where a view is shown (section and row, or kind and section).
    using Place = std::pair<qsizetype, qsizetype>;

    void registerFactory(const QString& identifier, Factory factory)
    {
        m_factories.insert(identifier, std::move(factory));
    }

    // A waiting view, prepared for reuse, else a new one; null for an unknown identifier or a
    // factory that made nothing. The view is a hidden child of parent. The one that last showed
    // this place comes first: after a reload each item gets its own view back, which then need
    // not start over what it shows (an animation, say).
    View* dequeue(const QString& identifier, const Place& place, QWidget* parent)
    {
        View* view = takeWaiting(identifier, place);
        if (view) {
            view->setParent(parent);
            view->prepareForReuse();
        } else {
            view = make(identifier);
            if (!view)
                return nullptr;
            view->setParent(parent);
            view->setReuseIdentifier(identifier);
        }
        m_handedOut.append(view);
        return view;
    }

    // After the data source answered with kept: what it dequeued and did not return waits again.
    void settle(const View* kept)
    {
        const QList<View*> handedOut = std::exchange(m_handedOut, {});
        for (View* view : handedOut) {
            if (view != kept)
                recycle(view);
        }
    }

    void recycle(View* view, std::optional<Place> shown = std::nullopt)
    {
        if (!m_factories.contains(view->reuseIdentifier())) {
            view->hide(); // made by the data source itself: nobody would dequeue it again
            view->deleteLater();
            return;
        }
        view->setParent(&m_holder);
        m_waiting[view->reuseIdentifier()].append({view, shown});
    }

private:
    struct Waiting
    {
        View* view;
        std::optional<Place> shown;
    };

    View* takeWaiting(const QString& identifier, const Place& place)
    {
        auto waiting = m_waiting.find(identifier);
        if (waiting == m_waiting.end() || waiting->isEmpty())
            return nullptr;
        const auto same = std::ranges::find_if(*waiting, [&](const Waiting& entry) { return entry.shown == place; });
        return waiting->takeAt(same != waiting->end() ? std::distance(waiting->begin(), same) : waiting->size() - 1)
            .view;
    }

    View* make(const QString& identifier) const
    {
        const auto factory = m_factories.constFind(identifier);
        return factory == m_factories.constEnd() || !*factory ? nullptr : (*factory)();
    }

    QHash<QString, Factory> m_factories;
    QHash<QString, QList<Waiting>> m_waiting;
    QList<View*> m_handedOut;
    QWidget m_holder;
};
