#pragma once

#include "platform/Hud.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

// The notice overlay of the window: a dark rounded box in the middle with a spinner, or a tick or
// a cross with a title and subtitle. Mouse events pass through to the window. Screen readers meet
// it as a notification named by its title, and are told of each notice as it appears.
class HudOverlay : public QWidget, public Hud
{
    Q_OBJECT
public:
    explicit HudOverlay(QWidget* window);

    void showProgress() override;
    void hide() override;
    bool isVisible() const override;
    void flash(Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle,
        std::chrono::milliseconds duration) override;
    void setMargins(double leading, double trailing) override;

    enum class Content { none, progress, success, error };
    Content content() const { return m_content; }
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void present(Content content);
    // What a screen reader says for the notice: its title, or what its symbol means.
    QString spokenTitle() const;
    QRect boxRect() const;
    void paintSymbol(QPainter& painter, const QRectF& area) const;

    Content m_content = Content::none;
    QString m_title;
    QString m_subtitle;
    double m_leading = 0;
    double m_trailing = 0;
    int m_spinnerAngle = 0;
    QTimer m_spinner;
    QTimer m_flashEnd;
};
