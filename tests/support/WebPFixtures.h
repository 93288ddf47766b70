#pragma once

#include <QByteArray>
#include <QList>

// A small animated WebP made with libwebp: solid-colour frames, each with its own duration.
QByteArray animatedWebP(int width, int height, const QList<int>& durations, bool lossless);
