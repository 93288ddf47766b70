/*
 * Batches decode jobs: every job added during one event-loop turn runs, in order, in a single
 * thread-pool task. The functions the jobs return then run back on the application's thread, in
 * the same order.
 */
#include "views/DecodeBatch.h"

#include <QCoreApplication>
#include <QThreadPool>

DecodeBatch& DecodeBatch::shared()
{
    static DecodeBatch* batch = new DecodeBatch; // lives to the end of the process
    return *batch;
}

void DecodeBatch::add(Job job)
{
    m_jobs.append(std::move(job));
    // Only the first job of a batch queues a flush; later ones join it.
    if (m_jobs.size() == 1)
        QMetaObject::invokeMethod(this, &DecodeBatch::flush, Qt::QueuedConnection);
}

void DecodeBatch::flush()
{
    // Taking the list leaves m_jobs empty, so the next add starts a new batch.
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
