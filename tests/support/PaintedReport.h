#pragma once

// What a launch benchmark's child reports: the moment of its first full picture, on the monotonic
// clock the driving process shares, after which it quits.
#include <QCoreApplication>

#include <cstdio>
#include <ctime>

inline qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline void reportPaintedAndQuit()
{
    std::printf("%lld\n", static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
