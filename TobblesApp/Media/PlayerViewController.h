#pragma once

#include "views/options/VideoPlayerScreen.h"

#include <QPointer>

#include <functional>

class PlayerButton;
class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPropertyAnimation;
class QSlider;
class VideoFrameView;

// A full-window video player: the picture on black, a close button, and (when playback controls
// are shown) play/pause, a position slider and the time. Presented over a window, it rises from
// the bottom and goes back down when dismissed; Escape or the close button dismisses it.
class PlayerViewController : public VideoPlayerScreen
{
    Q_OBJECT
public:
    explicit PlayerViewController(QWidget* parent = nullptr);

    // Takes ownership; the player before it goes. Its picture and sound come out here.
    void setPlayer(QMediaPlayer* player);
    QMediaPlayer* player() const { return m_player; }
    void setClip(const QString& file) override;
    void play() override;
    void setShowsPlaybackControls(bool shows) override;
    bool showsPlaybackControls() const { return m_showsPlaybackControls; }

    void present(QWidget& presenter, bool animated, std::function<void()> completion = {}) override;
    void dismiss(bool animated) override;
    bool isPresented() const { return m_presented; }

protected:
    void viewDidLoad() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeControls();
    void togglePlayback();
    void updatePlayButton();
    void updatePosition();
    void updateControls();
    void slide(QPoint from, QPoint to, std::function<void()> done);
    void finishDismissal();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    VideoFrameView* m_frame = nullptr;
    PlayerButton* m_closeButton = nullptr;
    QWidget* m_controls = nullptr;
    PlayerButton* m_playButton = nullptr;
    QSlider* m_position = nullptr;
    QLabel* m_time = nullptr;
    QPointer<QWidget> m_presenter;
    QPointer<QPropertyAnimation> m_slide;
    bool m_showsPlaybackControls = true;
    bool m_presented = false;
};
