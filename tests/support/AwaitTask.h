#pragma once

#include <QObject>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <optional>

// Runs the event loop until the task has finished (at most timeoutMs); its result, or nothing.
template <typename T>
std::optional<T> awaitTask(QCoro::Task<T> task, int timeoutMs = 10000)
{
    std::optional<T> result;
    QObject context;
    QCoro::connect(std::move(task), &context, [&result](T value) { result = std::move(value); });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, timeoutMs))
        return std::nullopt;
    return result;
}
