#pragma once

#include "platform/ImageCoder.h"

#include <QColor>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class AnimationClock;
class FrameBudget;
class FrameBuffer;
class FrameCache;
class ImageLoader;

// Shows a still placeholder, loads an image from its address through the image loader (a grey
// spinner meanwhile), and plays it with the loader's coders, each frame for its own time, on the
// shared clock. Each frame shown is kept scaled to the view's size, so once a whole loop is kept
// it plays from memory and lets the decoder go; it decodes again when its size changes or the
// frame budget took the loop back. While nothing of it can be seen it stops and frees its frames
// in play; back in sight it goes on with the frame due then.
class AnimatedImageView : public QWidget
{
    Q_OBJECT
public:
    // Out of sight a view keeps its decoder this long, so a page scrolled back and forth does not
    // decode every loop from its start again.
    static constexpr std::chrono::milliseconds keepDecoderFor {1500};

    explicit AnimatedImageView(ImageLoader& loader, QWidget* parent = nullptr);
    AnimatedImageView(ImageLoader& loader, AnimationClock& clock, FrameBudget& budget, QWidget* parent = nullptr);
    ~AnimatedImageView() override;

    void setPlaceholder(const QImage& image);
    // A new address replaces the load in flight; an empty one shows the placeholder only; the
    // address it already has changes nothing.
    void setImageUrl(const QUrl& url);

    bool isLoading() const { return m_loading; }
    bool isAnimating() const { return m_playing; }
    bool showsPlaceholder() const { return currentImage().isNull(); }
    const QImage& placeholder() const { return m_placeholder; }
    // A colour painted behind the animation's frames (not the placeholder); none by default.
    void setBackdrop(const QColor& color);
    // The decoded frames in play.
    qsizetype bufferedBytes() const;
    // The loop kept at the view's size.
    qsizetype keptBytes() const;
    bool playsFromMemory() const;
    QImage currentImage() const;
    // The shown frame's place in the loop; -1 for the placeholder.
    int currentFrameIndex() const;

signals:
    void firstFrameShown();
    void loadFailed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void received(const std::optional<QByteArray>& data);
    void play();
    void decode();
    void stop();
    void release();
    void letDecoderGo();
    void fail(const QString& reason);
    void tick(qint64 nowMs);
    void showDueFrame(qint64 nowMs);
    void showKeptFrame(qint64 nowMs);
    void keep(const ImageFrame& frame);
    void dropStaleLoop();
    QString loopKey() const;
    void shelveLoop();
    void takeShelvedLoop();
    void dropLoop();
    bool isInSight() const;
    void listenToClock(bool listen);
    QSize fittedPixels(QSize imageSize) const;
    const QImage& fitted(const QImage& image, QSize pixels);

    ImageLoader& m_loader;
    AnimationClock& m_clock;
    FrameBudget& m_budget;
    QImage m_placeholder;
    QColor m_backdrop;
    QUrl m_url;
    QByteArray m_data;
    std::shared_ptr<const ImageCoder> m_coder;
    quint64 m_generation = 0;
    bool m_loading = false;
    int m_spinnerAngle = 0;
    std::unique_ptr<FrameBuffer> m_frames;
    std::unique_ptr<FrameCache> m_kept;
    bool m_keepRefused = false; // the budget had no room for the loop; asked again next time it plays
    QSize m_canvas; // of the animation, from its first frame
    QImage m_keptFrame; // the frame shown from the kept loop, or the last one while the decoder catches up
    int m_keptIndex = -1;
    bool m_playing = false;
    QTimer m_releaseTimer;
    std::optional<qint64> m_startMs; // when the first frame began, on the clock; kept while out of sight
    bool m_listening = false;
    QImage m_fitted; // the image shown, scaled to the view; dropped when the view stops
    qint64 m_fittedFrom = 0; // that image's cache key
};
