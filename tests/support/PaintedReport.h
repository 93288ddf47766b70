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

// To the file ZIBBIT_FIRST_PAINT_FILE names, as the app reports it, else to standard output.
inline void reportPaintedAndQuit()
{
    const QByteArray path = qgetenv("ZIBBIT_FIRST_PAINT_FILE");
    FILE* out = path.isEmpty() ? stdout : std::fopen(path.constData(), "w");
    if (!out) {
        std::fprintf(stderr, "cannot write the first paint to %s\n", path.constData());
        QCoreApplication::exit(1);
        return;
    }
    std::fprintf(out, "%lld\n", static_cast<long long>(monotonicNs()));
    if (out == stdout)
        std::fflush(stdout);
    else
        std::fclose(out);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
