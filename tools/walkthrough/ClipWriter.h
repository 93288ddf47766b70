#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

// An H.264 MP4 written frame by frame through ffmpeg, so a long recording never holds its frames.
// The file is written under a hidden name and renamed into place when it is whole.
class ClipWriter
{
public:
    ClipWriter(QString path, QSize size, int framesPerSecond);
    ~ClipWriter();

    // Frames of the size given; a frame of another size ends the clip with an error.
    void write(const QImage& frame);
    // Empty on success, else why the clip was not made.
    QString finish();

private:
    QString m_path;
    QString m_partial;
    QSize m_size;
    QProcess m_ffmpeg;
    QString m_error;
};
