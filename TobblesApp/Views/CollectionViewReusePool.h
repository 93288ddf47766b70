#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// The views of one kind by reuse identifier: how to make them and the ones waiting for reuse.
// Waiting views sit in a holder that is never shown, outside the collection view's widget tree,
// so neither Tab nor the accessibility tree reaches a view that is not on screen.
template <typename View>
class CollectionViewReusePool
{
public:
    using Factory = std::function<View*()>;

    void registerFactory(const QString& identifier, Factory factory)
    {
        m_factories.insert(identifier, std::move(factory));
    }

    // A waiting view, prepared for reuse, else a new one; null for an unknown identifier or a
    // factory that made nothing. The view is a hidden child of parent.
    View* dequeue(const QString& identifier, QWidget* parent)
    {
        View* view = takeWaiting(identifier);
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

    void recycle(View* view)
    {
        if (!m_factories.contains(view->reuseIdentifier())) {
            view->hide(); // made by the data source itself: nobody would dequeue it again
            view->deleteLater();
            return;
        }
        view->setParent(&m_holder);
        m_waiting[view->reuseIdentifier()].append(view);
    }

private:
    View* takeWaiting(const QString& identifier)
    {
        auto waiting = m_waiting.find(identifier);
        return waiting == m_waiting.end() || waiting->isEmpty() ? nullptr : waiting->takeLast();
    }

    View* make(const QString& identifier) const
    {
        const auto factory = m_factories.constFind(identifier);
        return factory == m_factories.constEnd() || !*factory ? nullptr : (*factory)();
    }

    QHash<QString, Factory> m_factories;
    QHash<QString, QList<View*>> m_waiting;
    QList<View*> m_handedOut;
    QWidget m_holder;
};
