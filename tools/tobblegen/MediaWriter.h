#pragma once

#include "TobbleDesign.h"

#include <QImage>
#include <QList>
#include <QString>

// Renders a tobble's loop and writes it in each file format the app uses.
namespace MediaWriter {

inline constexpr int framesPerLoop = 20;
inline constexpr int frameMilliseconds = 50; // 20 frames a second, a 1 s loop

// One frame on a canvas: the head fills a centred square; matted frames sit on the design's
// opaque background, the others on transparency.
QImage frame(const TobbleDesign& design, int index, const QSize& canvas, bool matted);
QList<QImage> loop(const TobbleDesign& design, const QSize& canvas, bool matted);

// An animated WebP of the frames, each shown for frameMilliseconds; empty when it cannot be made.
QByteArray encodeWebP(const QList<QImage>& frames);

// Each writes atomically: a failed write leaves no file. Errors come back as text.
QString writePng(const QImage& image, const QString& path);
QString writeWebP(const QList<QImage>& frames, const QString& path);

} // namespace MediaWriter
