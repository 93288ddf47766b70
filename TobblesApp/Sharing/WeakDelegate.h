#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>

// A delegate held weakly: it reads as absent once its object is gone.
template <typename Interface>
class WeakDelegate
{
public:
    template <typename Object>
    requires std::derived_from<Object, QObject> && std::derived_from<Object, Interface>
    void set(Object* object)
    {
        m_object = object;
        m_interface = object;
    }

    Interface* get() const { return m_object ? m_interface : nullptr; }
    QObject* object() const { return m_object; }

private:
    QPointer<QObject> m_object;
    Interface* m_interface = nullptr;
};
