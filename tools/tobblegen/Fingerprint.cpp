/*
 * Hashes the generator's source digest, Qt's version, libwebp's encoder version and the first line
 * of ffmpeg's version output into a hex SHA-256 string.
 */
#include "Fingerprint.h"

#include <QCryptographicHash>
#include <QProcess>

#include <webp/encode.h>

// Written by the build (SourceDigest.cmake).
extern const char* const generatorSourceDigest;

namespace {

QByteArray ffmpegVersion()
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_qs, {u"-version"_qs});
    // If ffmpeg cannot start or does not finish within the default wait, its part is empty. A
    // fingerprint is still returned, but a different one.
    if (!ffmpeg.waitForFinished())
        return {};
    return ffmpeg.readAllStandardOutput().split('\n').value(0);
}

} // namespace

QByteArray Fingerprint::current()
{
    const QByteArrayList parts {
        generatorSourceDigest, qVersion(), QByteArray::number(WebPGetEncoderVersion()), ffmpegVersion()};
    return QCryptographicHash::hash(parts.join('\n'), QCryptographicHash::Sha256).toHex();
}
