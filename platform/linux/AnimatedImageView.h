#pragma once

#include "platform/ImageCoder.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class FrameBuffer;
class ImageLoader;

// Shows a still placeholder, loads an image from its address through the image loader (a grey
// spinner meanwhile), and plays it, each frame for its own time, on the shared clock. Out of
// sight it stops and frees its frames; back in sight it starts again from the compressed bytes.
class AnimatedImageView : public QWidget
{
    Q_OBJECT
public:
    explicit AnimatedImageView(ImageLoader& loader, QWidget* parent = nullptr);
    ~AnimatedImageView() override;

    void setPlaceholder(const QImage& image);
    // A new address replaces the load in flight; an empty one shows the placeholder only.
    void setImageUrl(const QUrl& url);

    bool isLoading() const { return m_loading; }
    bool isAnimating() const;
    bool showsPlaceholder() const { return m_current.image.isNull(); }
    qsizetype bufferedBytes() const;
    QImage currentImage() const { return m_current.image; }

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
    void stop();
    void dropFrames();
    void advance(qint64 nowMs);
    void listenToClock(bool listen);

    ImageLoader& m_loader;
    QImage m_placeholder;
    QUrl m_url;
    QByteArray m_data;
    quint64 m_generation = 0;
    bool m_loading = false;
    int m_spinnerAngle = 0;
    std::unique_ptr<FrameBuffer> m_frames;
    ImageFrame m_current;
    qint64 m_nextFrameAtMs = 0;
    bool m_listening = false;
};
