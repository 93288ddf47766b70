#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// The one way a shared object is reached and replaced. get() answers the object installed last,
// else the one its maker made on first use. A scope changes that for its own life and then puts
// back what was there, so a test that swaps a service restores it however the test ends:
// install() lends an object (the slot never owns it); renew() has the next use make a fresh one.
// get() may be called from any thread; scopes are made and ended on the main thread, in reverse
// order.
template <typename T>
class SharedSlot
{
public:
    using Maker = std::function<std::unique_ptr<T>()>;

    class [[nodiscard]] Scope
    {
    public:
        Scope(Scope&& other) noexcept
            : m_slot(std::exchange(other.m_slot, nullptr))
            , m_renewed(other.m_renewed)
            , m_previousInstalled(other.m_previousInstalled)
            , m_previousMade(std::move(other.m_previousMade))
        {
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope()
        {
            if (m_slot == nullptr)
                return;
            std::unique_ptr<T> renewedOne; // destroyed after the lock, in case it reaches the slot
            std::lock_guard lock(m_slot->m_mutex);
            m_slot->m_installed = m_previousInstalled;
            if (m_renewed)
                renewedOne = std::exchange(m_slot->m_made, std::move(m_previousMade));
        }

    private:
        friend class SharedSlot;
        Scope(SharedSlot& slot, T* installed, bool renewed)
            : m_slot(&slot)
            , m_renewed(renewed)
        {
            std::lock_guard lock(slot.m_mutex);
            m_previousInstalled = slot.m_installed.exchange(installed);
            if (renewed)
                m_previousMade = std::move(slot.m_made);
        }

        SharedSlot* m_slot;
        bool m_renewed = false;
        T* m_previousInstalled = nullptr;
        std::unique_ptr<T> m_previousMade;
    };

    // Without a maker, something must be installed before first use: the object needs what only
    // the composition root has.
    explicit SharedSlot(Maker maker = {})
        : m_maker(std::move(maker))
    {
    }

    T& get()
    {
        if (T* installed = m_installed.load())
            return *installed;
        std::lock_guard lock(m_mutex);
        if (!m_made) {
            if (!m_maker)
                qFatal("A shared object was used before the composition root installed it");
            m_made = m_maker();
        }
        return *m_made;
    }

    Scope install(T& object) { return Scope(*this, &object, false); }
    Scope renew() { return Scope(*this, nullptr, true); }

private:
    Maker m_maker;
    std::mutex m_mutex;
    std::unique_ptr<T> m_made;
    std::atomic<T*> m_installed = nullptr;
};
