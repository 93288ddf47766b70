/*
 * Collects decode jobs on the main thread and runs each collected batch as one thread-pool task.
 * Their answers come back as one queued call on the application object, in the order the jobs were
 * added.
 */
#include "views/images/DecodeBatch.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {
SharedSlot<DecodeBatch>& slot()
{
    static SharedSlot<DecodeBatch> batch([] { return std::make_unique<DecodeBatch>(); });
    return batch;
}
} // namespace

DecodeBatch& DecodeBatch::shared()
{
    return slot().get();
}

SharedSlot<DecodeBatch>::Scope DecodeBatch::install(DecodeBatch& batch)
{
    return slot().install(batch);
}

void DecodeBatch::add(Job job)
{
    m_jobs.append(std::move(job));
    // Only the first job added to an empty list posts a flush; later jobs in the same turn ride
    // along with it.
    if (m_jobs.size() == 1)
        QMetaObject::invokeMethod(this, &DecodeBatch::flush, Qt::QueuedConnection);
}

void DecodeBatch::flush()
{
    // std::exchange leaves m_jobs empty, so any job added after this point starts a new batch and
    // posts its own flush.
    QThreadPool::globalInstance()->start([jobs = std::exchange(m_jobs, {})] {
        QList<std::function<void()>> answers;
        for (const Job& job : jobs)
            answers.append(job());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [answers = std::move(answers)] {
                for (const auto& answer : answers)
                    answer();
            },
            Qt::QueuedConnection);
    });
}
