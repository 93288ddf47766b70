// A second process for the preference-store tests: writes to a store the way the app would, so
// tests can run it beside themselves or kill it half-way.
#include "core/DataStore.h"
#include "core/SqlitePreferenceStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cstdio>
#include <exception>

namespace {

// Forever: the counter, then a favorites list as long as the counter says (up to 99). Each
// committed counter is acknowledged on stdout.
int countForever(const QString& path)
{
    SqlitePreferenceStore store(path);
    DataStore data(store, store, nullptr, std::nullopt);
    const auto previous = store.value(QStringLiteral("counter"));
    qint64 counter = previous && std::holds_alternative<qint64>(*previous) ? std::get<qint64>(*previous) : 0;
    for (;;) {
        ++counter;
        if (!store.setValue(QStringLiteral("counter"), counter))
            return 1;
        std::printf("%lld\n", static_cast<long long>(counter));
        std::fflush(stdout);
        QList<Tobble> favorites;
        for (qint64 i = 0; i < counter % 99 + 1; ++i)
            favorites.append({QStringLiteral("tobble-%1").arg(i), QStringLiteral("Tobble"), 2, i, true});
        data.setFavorites(favorites);
    }
}

// Sleeps until the given time (milliseconds since the epoch), so that two writers started apart
// open their store at the same moment.
void waitUntil(qint64 startMs)
{
    const qint64 wait = startMs - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
}

// PREFIX0 … PREFIX{count-1}, each holding its own index.
int writeKeys(const QString& path, const QString& prefix, int count, qint64 startMs)
{
    waitUntil(startMs);
    SqlitePreferenceStore store(path);
    if (!store.isOpen())
        return 1;
    for (int i = 0; i < count; ++i) {
        if (!store.setValue(prefix + QString::number(i), qint64 {i}))
            return 1;
        if (!store.value(prefix + QString::number(i)))
            return 1;
    }
    return 0;
}

// PREFIX0 … PREFIX{count-1} appended one by one to the string list under "list", each append one
// read-modify-write of the stored list.
int appendToList(const QString& path, const QString& prefix, int count, qint64 startMs)
{
    waitUntil(startMs);
    SqlitePreferenceStore store(path);
    for (int i = 0; i < count; ++i) {
        const auto appended = store.update(QStringLiteral("list"), [&](const std::optional<PreferenceValue>& stored) {
            QStringList list = stored && std::holds_alternative<QStringList>(*stored) ? std::get<QStringList>(*stored)
                                                                                      : QStringList();
            list.append(prefix + QString::number(i));
            return std::optional<PreferenceValue>(list);
        });
        if (!appended)
            return 1;
    }
    return 0;
}

// The shared data store's favorites, as the app keeps them in the user's config folder.
int storeFavorites(const QStringList& names)
{
    QList<Tobble> favorites;
    for (const QString& name : names)
        favorites.append({name, u"About " % name, 2, favorites.size(), false});
    DataStore::shared().setFavorites(favorites);
    return DataStore::shared().favorites() == favorites ? 0 : 1;
}

int run(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zibbit"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    if (mode == u"count" && arguments.size() == 2)
        return countForever(arguments[1]);
    if (mode == u"keys" && (arguments.size() == 4 || arguments.size() == 5))
        return writeKeys(arguments[1], arguments[2], arguments[3].toInt(), arguments.value(4).toLongLong());
    if (mode == u"append" && arguments.size() == 5)
        return appendToList(arguments[1], arguments[2], arguments[3].toInt(), arguments[4].toLongLong());
    if (mode == u"favorites")
        return storeFavorites(arguments.mid(1));
    std::fprintf(stderr,
        "usage: store_writer count PATH | keys PATH PREFIX N [START_MS] | append PATH PREFIX N START_MS | "
        "favorites NAME...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever fails is told on stderr, with a status a script can tell from success.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "store_writer: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "store_writer: an unknown exception\n");
    }
    return 3;
}
