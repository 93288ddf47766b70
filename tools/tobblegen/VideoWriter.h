#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// GIF and MP4 files made by one ffmpeg run. The frames of several loops (the tone variants of a
// design) go down one pipe; each loop is cut out of the stream again and scaled to its targets.
// Starting ffmpeg costs as much as encoding a loop's MP4, so a run serves as many as it can.
namespace VideoWriter {

// A file: the square frames scaled to the canvas's width, centred on it over the matte.
struct Target
{
    bool gif = false;
    QSize canvas;
    QString path;
};

// One loop: equally sized square matted frames, every loop of a run the same size.
struct Loop
{
    QList<QImage> frames;
    QColor matte;
    QList<Target> targets;
};

// Each file is written under a hidden name and renamed into place: a failed run leaves none.
QStringList write(const QList<Loop>& loops);

} // namespace VideoWriter
