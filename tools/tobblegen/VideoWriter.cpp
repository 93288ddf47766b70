#include "VideoWriter.h"

#include "MediaWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Where ffmpeg writes first: a hidden name ending in the real extension, so it picks the format,
// and naming this process, as the server may draw the same file on demand meanwhile.
QString partialPath(const QString& path)
{
    const QFileInfo target(path);
    return target.dir().filePath(u'.' % target.fileName() % u".part-"
        % QString::number(QCoreApplication::applicationPid()) % u'.' % target.suffix());
}

QString hex(const QColor& colour)
{
    return u"0x"_qs + colour.name().mid(1);
}

QString label(const char* kind, int index)
{
    return u'[' % QLatin1StringView(kind) % QString::number(index) % u']';
}

// The filter chain from [in<n>] to [out<n>] for one target.
QString chain(const VideoWriter::Target& target, int side, const QColor& matte, int n)
{
    QStringList steps;
    const int width = target.canvas.width();
    if (width != side)
        steps += QStringLiteral("scale=%1:%1:flags=area").arg(width); // smaller GIFs than the sharper scalers
    if (target.canvas.height() != width)
        steps += QStringLiteral("pad=%1:%2:0:%3:color=%4")
                     .arg(width)
                     .arg(target.canvas.height())
                     .arg((target.canvas.height() - width) / 2)
                     .arg(hex(matte));
    if (!target.gif) {
        steps += u"format=yuv420p"_qs;
        return label("in", n) % steps.join(u',') % label("out", n);
    }
    // One palette for the whole loop, no dithering: flat colours stay flat, no banding or noise.
    steps += u"split"_qs;
    return label("in", n) % steps.join(u',') % label("a", n) % label("b", n) % u';' % label("a", n)
        % u"palettegen=max_colors=128:stats_mode=full" % label("p", n) % u';' % label("b", n) % label("p", n)
        % u"paletteuse=dither=none" % label("out", n);
}

// An H.264 loop of 20 frames gains little from B-frames and look-ahead, which cost a third of the time.
QStringList encoding(const VideoWriter::Target& target)
{
    // Whole frames rather than transparent differences: the head moves everywhere, and they pack smaller.
    if (target.gif)
        return {u"-gifflags"_qs, u"-transdiff"_qs, u"-loop"_qs, u"0"_qs};
    return {u"-c:v"_qs, u"libx264"_qs, u"-preset"_qs, u"veryfast"_qs, u"-crf"_qs, u"24"_qs, u"-x264-params"_qs,
        u"threads=1:rc-lookahead=0:bframes=0"_qs, u"-movflags"_qs, u"+faststart"_qs};
}

QStringList arguments(const QList<VideoWriter::Loop>& loops)
{
    const QSize size = loops.front().frames.front().size();
    QStringList arguments {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-threads"_qs, u"1"_qs, u"-filter_threads"_qs, u"1"_qs,
        u"-f"_qs, u"rawvideo"_qs, u"-pix_fmt"_qs, u"bgr0"_qs, u"-s"_qs,
        QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), u"-framerate"_qs,
        QString::number(1000 / MediaWriter::frameMilliseconds), u"-i"_qs, u"-"_qs};
    QString split = u"[0:v]split="_qs % QString::number(loops.size());
    QStringList graph;
    QStringList outputs;
    int first = 0;
    int n = 0;
    for (int j = 0; j < loops.size(); ++j) {
        const VideoWriter::Loop& loop = loops[j];
        const int end = first + static_cast<int>(loop.frames.size());
        split += label("loop", j);
        QString cut = label("loop", j)
            % QStringLiteral("trim=start_frame=%1:end_frame=%2,setpts=PTS-STARTPTS,split=%3")
                  .arg(first)
                  .arg(end)
                  .arg(loop.targets.size());
        for (int i = 0; i < loop.targets.size(); ++i)
            cut += label("in", n + i);
        graph += cut;
        for (const VideoWriter::Target& target : loop.targets) {
            graph += chain(target, size.width(), loop.matte, n);
            outputs += {u"-map"_qs, label("out", n)};
            outputs += encoding(target);
            outputs += {u"-fflags"_qs, u"+bitexact"_qs, u"-flags:v"_qs, u"+bitexact"_qs, u"-map_metadata"_qs, u"-1"_qs,
                partialPath(target.path)};
            ++n;
        }
        first = end;
    }
    graph.prepend(split);
    return arguments + QStringList {u"-filter_complex"_qs, graph.join(u';')} + outputs;
}

} // namespace

QStringList VideoWriter::write(const QList<Loop>& loops)
{
    for (const Loop& loop : loops)
        for (const Target& target : loop.targets)
            QDir().mkpath(QFileInfo(target.path).absolutePath());
    QProcess ffmpeg;
    // ffmpeg allocates a frame buffer for every step of every frame; reusing them saves a third.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MALLOC_MMAP_THRESHOLD_"_qs, QString::number(64 << 20));
    environment.insert(u"MALLOC_TRIM_THRESHOLD_"_qs, QString::number(256 << 20));
    ffmpeg.setProcessEnvironment(environment);
    ffmpeg.start(u"ffmpeg"_qs, arguments(loops));
    if (ffmpeg.waitForStarted()) {
        for (const Loop& loop : loops)
            for (const QImage& frame : loop.frames) {
                const QImage bgrx = frame.convertToFormat(QImage::Format_RGB32); // no copy for matted frames
                ffmpeg.write(reinterpret_cast<const char*>(bgrx.constBits()), bgrx.sizeInBytes());
                ffmpeg.waitForBytesWritten(-1);
            }
        ffmpeg.closeWriteChannel();
    }
    const bool finished = ffmpeg.waitForFinished(300000) && ffmpeg.exitCode() == 0;
    const QString why = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    QStringList errors;
    for (const Loop& loop : loops)
        for (const Target& target : loop.targets) {
            const QString partial = partialPath(target.path);
            if (!finished) {
                QFile::remove(partial);
                errors += u"ffmpeg failed for " % target.path % u": " % why;
                continue;
            }
            // Replaced in one step: the server never finds the file missing.
            if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target.path).constData()) != 0)
                errors += u"cannot move " % partial % u" to " % target.path % u": "
                    % QString::fromLocal8Bit(std::strerror(errno));
        }
    return errors;
}
