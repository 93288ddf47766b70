/*
 * Runs the full-window video player. viewDidLoad builds the close button, video frame and controls
 * row. setPlayer or setClip attaches a QMediaPlayer whose signals keep the play button, slider and
 * time label current; reaching the end of media emits finished. present reparents the view onto
 * the presenter's window and slides it up. dismiss stops playback and slides it down, after which
 * finishDismissal hides it, returns focus to the presenter and emits dismissed.
 */
#include "media/PlayerViewController.h"

#include "media/PlayerButton.h"
#include "media/VideoFrameView.h"
#include "views/kit/NavigationController.h"

#include <QAudioOutput>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPropertyAnimation>
#include <QSlider>

namespace {
constexpr int margin = 8;
constexpr int minimumTarget = 44;

// Minutes are not wrapped into hours: 3725400 ms gives 3725 s and reads 62:05.
QString clock(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

PlayerViewController::PlayerViewController(QWidget* parent)
    : VideoPlayerScreen(parent)
{
    setObjectName(QStringLiteral("playerViewController"));
    setAccessibleName(tr("Video player"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Black behind the picture, and white text for the time label, which inherits this palette.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    setPalette(dark);
}

void PlayerViewController::viewDidLoad()
{
    m_frame = new VideoFrameView;
    m_frame->setObjectName(QStringLiteral("videoFrame"));
    m_frame->setAccessibleName(tr("Video"));
    m_closeButton = new PlayerButton(PlayerButton::Glyph::close);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setAccessibleName(tr("Close"));
    m_closeButton->setToolTip(m_closeButton->accessibleName());
    // The close button always dismisses with the animation.
    connect(m_closeButton, &PlayerButton::clicked, this, [this] { dismiss(true); });
    auto* top = new QHBoxLayout;
    top->addWidget(m_closeButton);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addLayout(top);
    layout->addWidget(m_frame, 1);
    layout->addWidget(makeControls());
    updateControls();
}

QWidget* PlayerViewController::makeControls()
{
    m_controls = new QWidget;
    m_controls->setObjectName(QStringLiteral("playbackControls"));
    m_playButton = new PlayerButton(PlayerButton::Glyph::play);
    m_playButton->setObjectName(QStringLiteral("playPauseButton"));
    connect(m_playButton, &PlayerButton::clicked, this, &PlayerViewController::togglePlayback);
    m_position = new QSlider(Qt::Horizontal);
    m_position->setObjectName(QStringLiteral("positionSlider"));
    m_position->setAccessibleName(tr("Position"));
    m_position->setMinimumHeight(minimumTarget);
    m_position->setFocusPolicy(Qt::StrongFocus);
    // The slider works in milliseconds, so an arrow key moves one second and Page Up or Page Down
    // moves five.
    m_position->setSingleStep(1000);
    m_position->setPageStep(5000);
    // Drags, clicks and keys move the slider; the player follows.
    connect(m_position, &QSlider::actionTriggered, this, [this] {
        if (m_player)
            m_player->setPosition(m_position->sliderPosition());
    });
    m_time = new QLabel;
    m_time->setObjectName(QStringLiteral("timeLabel"));
    m_time->setMinimumHeight(minimumTarget);
    auto* row = new QHBoxLayout(m_controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(margin);
    row->addWidget(m_playButton);
    row->addWidget(m_position, 1);
    row->addWidget(m_time);
    updatePlayButton();
    updatePosition();
    return m_controls;
}

void PlayerViewController::setPlayer(QMediaPlayer* player)
{
    // The view must exist first, because the new player renders into m_frame's video sink.
    loadViewIfNeeded();
    // Passing the current player again keeps it alive instead of deleting it.
    if (player == m_player)
        return;
    // Deleting the old player also drops its connections to this controller.
    delete m_player;
    m_player = player;
    if (player) {
        // One audio output is kept and shared by every later player.
        if (!m_audio) // made with the first clip: it opens the sound server
            m_audio = new QAudioOutput(this);
        player->setParent(this);
        player->setAudioOutput(m_audio);
        player->setVideoSink(m_frame->videoSink());
        connect(player, &QMediaPlayer::playbackStateChanged, this, &PlayerViewController::updatePlayButton);
        connect(player, &QMediaPlayer::positionChanged, this, &PlayerViewController::updatePosition);
        connect(player, &QMediaPlayer::durationChanged, this, &PlayerViewController::updatePosition);
        connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                emit finished();
        });
    }
    updatePlayButton();
    updatePosition();
}

void PlayerViewController::setClip(const QString& file)
{
    // Each clip gets a new player, so setPlayer deletes the previous one.
    auto* player = new QMediaPlayer;
    player->setSource(QUrl::fromLocalFile(file));
    setPlayer(player);
}

void PlayerViewController::play()
{
    if (m_player)
        m_player->play();
}

void PlayerViewController::setShowsPlaybackControls(bool shows)
{
    m_showsPlaybackControls = shows;
    // Before the view exists there are no controls yet; the stored flag is applied when
    // viewDidLoad runs.
    if (isViewLoaded())
        updateControls();
}

// The close button stays either way: a phone has no Escape key.
void PlayerViewController::updateControls()
{
    m_controls->setVisible(m_showsPlaybackControls);
}

void PlayerViewController::togglePlayback()
{
    if (!m_player)
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
}

void PlayerViewController::updatePlayButton()
{
    const bool playing = m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
    m_playButton->setGlyph(playing ? PlayerButton::Glyph::pause : PlayerButton::Glyph::play);
    m_playButton->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    m_playButton->setToolTip(m_playButton->accessibleName());
}

void PlayerViewController::updatePosition()
{
    const qint64 duration = m_player ? m_player->duration() : 0;
    const qint64 position = m_player ? m_player->position() : 0;
    // Range and position are both in milliseconds; with no player both are zero and the label
    // reads 0:00 / 0:00.
    m_position->setRange(0, static_cast<int>(duration));
    // While the user drags, the player's position reports do not pull the handle away.
    if (!m_position->isSliderDown())
        m_position->setValue(static_cast<int>(position));
    m_time->setText(clock(position) + u" / " + clock(duration));
    m_time->setAccessibleName(tr("%1 of %2").arg(clock(position), clock(duration)));
}

void PlayerViewController::present(QWidget& presenter, bool animated, std::function<void()> completion)
{
    loadViewIfNeeded();
    QWidget* window = presenter.window();
    m_presenter = &presenter;
    m_presented = true;
    // Reparented onto the top-level window and filtered there, so the view covers the whole window
    // and follows its resizes.
    setParent(window);
    window->installEventFilter(this);
    setGeometry(window->rect());
    raise();
    show();
    (m_showsPlaybackControls ? m_playButton : m_closeButton)->setFocus(Qt::OtherFocusReason);
    auto done = [completion = std::move(completion)] {
        if (completion)
            completion();
    };
    if (!animated)
        return done();
    // An animated presentation starts one window height below and slides up to the top.
    slide(QPoint(0, window->height()), QPoint(0, 0), std::move(done));
}

void PlayerViewController::dismiss(bool animated)
{
    // Only a presented player dismisses, so repeated close clicks or Escape presses start a single
    // dismissal.
    if (!m_presented)
        return;
    m_presented = false;
    if (m_player)
        m_player->stop();
    if (!animated)
        return finishDismissal();
    // The slide starts from where the view is now, so a dismissal during the rising slide goes
    // down from midway.
    slide(pos(), QPoint(0, height()), [this] { finishDismissal(); });
}

void PlayerViewController::finishDismissal()
{
    hide();
    // The parent is still the window that present filtered, so this removes that filter.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    if (m_presenter)
        m_presenter->setFocus(Qt::OtherFocusReason);
    emit dismissed();
}

void PlayerViewController::slide(QPoint from, QPoint to, std::function<void()> done)
{
    if (m_slide)
        m_slide->stop(); // the slide it replaces ends without its completion
    // DeleteWhenStopped frees the animation when it ends or is stopped, and m_slide then reads
    // null.
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(NavigationController::transitionMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // Moving first keeps the view from showing at its old place before the first frame.
    move(from);
    connect(animation, &QPropertyAnimation::finished, this, std::move(done));
    m_slide = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool PlayerViewController::event(QEvent* event)
{
    // Escape closes the player, not the screen under it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting the override keeps Escape from triggering a shortcut and lets it arrive as an
        // ordinary key press.
        event->accept();
        return true;
    }
    return ViewController::event(event);
}

void PlayerViewController::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return dismiss(true);
    // Space toggles playback only when the controls are shown; otherwise it goes to the base
    // class.
    if (event->key() == Qt::Key_Space && m_showsPlaybackControls)
        return togglePlayback();
    ViewController::keyPressEvent(event);
}

bool PlayerViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the player filling the window while it is presented.
    if (m_presented && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return ViewController::eventFilter(watched, event);
}
