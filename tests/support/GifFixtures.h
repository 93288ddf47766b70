#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// A small animated GIF written byte by byte: solid-colour frames (the colours of the WebP fixtures,
// opaque), each with its delay, looping for ever. The screen may be larger than the frames.
QByteArray animatedGif(QSize frame, const QList<int>& delaysMs, QSize screen = {});
