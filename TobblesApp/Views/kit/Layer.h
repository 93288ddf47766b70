#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>

#include <optional>

class QPainter;
class QWidget;

// The styling every view has: background, corner radius, border and shadow, read back as written. The shadow
// is drawn by an effect on the view; corners and border by the views that paint their own
// background (the designable views). Defaults are those of a fresh layer: no radius or border,
// black colours, an invisible shadow of radius 3 offset 3 upwards.
class Layer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float shadowOpacity READ shadowOpacity WRITE setShadowOpacity)
public:
    // The view's layer, made on first use; it lives as long as the view.
    static Layer& of(QWidget& view);

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    std::optional<QColor> borderColor() const { return m_borderColor; }
    void setBorderColor(std::optional<QColor> color);
    qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius);
    float shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(float opacity);
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(QSizeF offset);
    std::optional<QColor> shadowColor() const { return m_shadowColor; }
    void setShadowColor(std::optional<QColor> color);

    // What the designable views fill their rounded rectangle with; clear by default.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    // Fills the view's rectangle with rounded corners and strokes the border inside it.
    void paintBackground(QPainter& painter) const;

private:
    explicit Layer(QWidget& view);
    void applyShadow();

    QWidget& m_view;
    QColor m_backgroundColor = Qt::transparent;
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    std::optional<QColor> m_borderColor = QColor(Qt::black);
    qreal m_shadowRadius = 3;
    float m_shadowOpacity = 0;
    QSizeF m_shadowOffset {0, -3};
    std::optional<QColor> m_shadowColor = QColor(Qt::black);
};
