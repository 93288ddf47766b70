/*
 * Lets an outside benchmark time the first paint. When the environment variable names a file,
 * writeWhenPainted connects to the page's painted signal. Each emission then overwrites that file
 * with the current monotonic time in nanoseconds.
 */
#include "app/FirstPaintFile.h"

#include "core/Logger.h"
#include "views/main/FirstGridPage.h"

#include <QFile>
#include <QStringBuilder>

#include <ctime>

namespace {
const LogSite site("FirstPaintFile::writeWhenPainted()");

qint64 monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void write(const QString& path, qint64 nanoseconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(QByteArray::number(nanoseconds) + '\n') < 0) {
        log().error(
            [&] { return QString(u"Could not write the first paint to " % path % u": " % file.errorString()); }, site);
    }
}
} // namespace

void FirstPaintFile::writeWhenPainted(const FirstGridPage& page)
{
    // An unset or empty variable turns the feature off, and nothing is connected.
    const QString path = qEnvironmentVariable("ZIBBIT_FIRST_PAINT_FILE");
    if (path.isEmpty())
        return;
    QObject::connect(&page, &FirstGridPage::painted, &page, [path] { write(path, monotonicNanoseconds()); });
}
