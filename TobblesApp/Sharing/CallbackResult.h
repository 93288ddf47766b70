#pragma once

#include <QCoreApplication>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

// Lets a coroutine await an API that answers through a callback: hand callback() to the API, then
// co_await this. The waiting coroutine resumes from the event loop, never inside the API's call.
// Main thread only.
template <typename T>
class CallbackResult
{
public:
    std::function<void(T)> callback() const
    {
        return [state = m_state](T value) {
            if (state->value)
                return; // answered already
            state->value = std::move(value);
            if (const std::coroutine_handle<> waiter = std::exchange(state->waiter, {})) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
            }
        };
    }

    bool await_ready() const noexcept { return m_state->value.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { m_state->waiter = waiter; }
    T await_resume() { return std::move(*m_state->value); }

private:
    struct State
    {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
