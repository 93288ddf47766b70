#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// A small animated WebP made with libwebp: solid-colour frames, each with its own duration (0 too).
QByteArray animatedWebP(int width, int height, const QList<int>& durations, bool lossless);
// A few hundred bytes that describe a large canvas many times over: tiny frames in its corner.
QByteArray sparseWebP(QSize canvas, int frames);
