/*
 * Streams raw frames into an ffmpeg child process, which encodes them as H.264 under a hidden
 * partial name, then renames the result onto the requested path. The constructor starts ffmpeg,
 * write pipes each frame to its stdin, and finish closes that pipe, waits and moves the file. The
 * first error is kept in m_error and makes later writes do nothing. The destructor kills a process
 * still running and removes any partial file left behind.
 */
#include "ClipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// ffmpeg reads headerless bgr0 pixels from stdin, so the size and rate given here are its only way
// to split the byte stream into frames, and they must match what write sends.
QStringList arguments(QSize size, int framesPerSecond, const QString& output)
{
    // Mostly still screens: a slow preset and a high CRF keep the clip small, and the main profile
    // plays on every phone.
    return {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-f"_qs, u"rawvideo"_qs, u"-pix_fmt"_qs, u"bgr0"_qs, u"-s"_qs,
        QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), u"-framerate"_qs,
        QString::number(framesPerSecond), u"-i"_qs, u"-"_qs, u"-c:v"_qs, u"libx264"_qs, u"-preset"_qs, u"slow"_qs,
        u"-crf"_qs, u"28"_qs, u"-profile:v"_qs, u"main"_qs, u"-pix_fmt"_qs, u"yuv420p"_qs, u"-x264-params"_qs,
        u"threads=1"_qs, u"-movflags"_qs, u"+faststart"_qs, u"-fflags"_qs, u"+bitexact"_qs, u"-flags:v"_qs,
        u"+bitexact"_qs, u"-map_metadata"_qs, u"-1"_qs, output};
}

} // namespace

ClipWriter::ClipWriter(QString path, QSize size, int framesPerSecond)
    : m_path(std::move(path))
    , m_size(size)
{
    const QFileInfo target(m_path);
    QDir().mkpath(target.absolutePath());
    // For /out/demo.mp4 this gives /out/.demo.mp4.part.mp4, keeping the suffix from which ffmpeg
    // picks the MP4 container.
    m_partial = target.dir().filePath(u'.' + target.fileName() + u".part." + target.suffix());
    m_ffmpeg.start(u"ffmpeg"_qs, arguments(size, framesPerSecond, m_partial));
    if (!m_ffmpeg.waitForStarted())
        m_error = u"cannot start ffmpeg: "_qs + m_ffmpeg.errorString();
}

ClipWriter::~ClipWriter()
{
    if (m_ffmpeg.state() != QProcess::NotRunning) {
        m_ffmpeg.kill();
        m_ffmpeg.waitForFinished();
    }
    QFile::remove(m_partial);
}

void ClipWriter::write(const QImage& frame)
{
    if (!m_error.isEmpty())
        return;
    if (frame.size() != m_size) {
        m_error = QStringLiteral("a frame of %1x%2 in a clip of %3x%4")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(m_size.width())
                      .arg(m_size.height());
        return;
    }
    // On little-endian machines RGB32 lies in memory as B, G, R, X bytes, which is ffmpeg's bgr0
    // layout.
    const QImage bgrx = frame.convertToFormat(QImage::Format_RGB32); // lines of 32-bit pixels need no padding
    m_ffmpeg.write(reinterpret_cast<const char*>(bgrx.constBits()), bgrx.sizeInBytes());
    if (!m_ffmpeg.waitForBytesWritten(-1))
        m_error = u"ffmpeg stopped taking frames: "_qs + QString::fromLocal8Bit(m_ffmpeg.readAllStandardError());
}

QString ClipWriter::finish()
{
    m_ffmpeg.closeWriteChannel();
    const bool encoded
        = m_ffmpeg.waitForFinished(120000) && m_ffmpeg.exitStatus() == QProcess::NormalExit && m_ffmpeg.exitCode() == 0;
    if (m_error.isEmpty() && !encoded)
        m_error = u"ffmpeg failed: "_qs + QString::fromLocal8Bit(m_ffmpeg.readAllStandardError());
    if (m_error.isEmpty()) {
        // QFile::rename fails when the target exists, so an older clip is removed first.
        QFile::remove(m_path);
        if (!QFile::rename(m_partial, m_path))
            m_error = u"cannot move the clip to "_qs + m_path;
    }
    return m_error;
}
