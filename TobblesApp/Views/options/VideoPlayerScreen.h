#pragma once

#include "views/kit/ViewController.h"

#include <functional>

// A full-window video player presented over a window. The app's own comes from MediaScreens.
class VideoPlayerScreen : public ViewController
{
    Q_OBJECT
public:
    using ViewController::ViewController;

    // The clip shown next, from its start; the one before it goes.
    virtual void setClip(const QString& file) = 0;
    virtual void play() = 0;
    virtual void setShowsPlaybackControls(bool shows) = 0;
    // Covers the window of presenter; completion runs once the player is in place.
    virtual void present(QWidget& presenter, bool animated, std::function<void()> completion = {}) = 0;
    // Stops playback and goes; dismissed() follows.
    virtual void dismiss(bool animated) = 0;

    // Slides up over presenter's window and plays file.
    void playClip(QWidget& presenter, const QString& file, bool controls);

signals:
    // The clip played to its end.
    void finished();
    void dismissed();
};
