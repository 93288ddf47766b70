#pragma once

#include "TobbleDesign.h"

#include <QImage>
#include <QList>
#include <QString>

// Renders a tobble's loop and writes it in each file format the app uses.
namespace MediaWriter {

inline constexpr int framesPerLoop = 20;
inline constexpr int frameMilliseconds = 50; // 20 frames a second, a 1 s loop

// A GIF or MP4 file made by ffmpeg: the frames scaled to fit the canvas's width, centred on it.
struct VideoTarget
{
    bool gif = false;
    QSize canvas;
    QString path;
};

// One frame on a canvas: the head fills a centred square; matted frames sit on the design's
// opaque background, the others on transparency.
QImage frame(const TobbleDesign& design, int index, const QSize& canvas, bool matted);
QList<QImage> loop(const TobbleDesign& design, const QSize& canvas, bool matted);

// Each writes atomically: a failed write leaves no file. Errors come back as text.
QString writePng(const QImage& image, const QString& path);
QString writeWebP(const QList<QImage>& frames, const QString& path);
// One ffmpeg run writes every target from the same square matted frames; the canvas around a
// square that does not fill it takes the matte colour.
QStringList writeVideos(const QList<QImage>& frames, const QColor& matte, const QList<VideoTarget>& targets);

} // namespace MediaWriter
