#include "views/options/VideoPlayerScreen.h"

#include <QPointer>

void VideoPlayerScreen::playClip(QWidget& presenter, const QString& file, bool controls)
{
    setClip(file);
    setShowsPlaybackControls(controls);
    present(presenter, true, [screen = QPointer(this)] {
        if (screen)
            screen->play();
    });
}
