#pragma once

#include "views/kit/OverlayButton.h"

// A round button of the video player, white on the dark player: play, pause or close.
class PlayerButton : public OverlayButton
{
    Q_OBJECT
public:
    enum class Glyph { play, pause, close };

    explicit PlayerButton(Glyph glyph, QWidget* parent = nullptr);

    Glyph glyph() const { return m_glyph; }
    void setGlyph(Glyph glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintGlyph(QPainter& painter, QPointF center) const;

    Glyph m_glyph;
};
