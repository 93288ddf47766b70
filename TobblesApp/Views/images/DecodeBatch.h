#pragma once

#include "platform/SharedSlot.h"

#include <QList>
#include <QObject>

#include <functional>

// Gathers the decoding that playing views ask for during one turn of the event loop and runs it
// as one task on the thread pool, its answers as one call back on the main thread: a page of views
// then costs a couple of trips between threads a tick, not a couple a frame.
class DecodeBatch : public QObject
{
    Q_OBJECT
public:
    // Runs on the pool; what it returns runs on the main thread.
    using Job = std::function<std::function<void()>()>;

    static DecodeBatch& shared();
    static SharedSlot<DecodeBatch>::Scope install(DecodeBatch& batch);
    void add(Job job);

private:
    void flush();

    QList<Job> m_jobs;
};
