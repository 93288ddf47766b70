#pragma once

#include <QColor>
#include <QWidget>

// A view that paints its layer's corners and border around its background colour.
class DesignableView : public QWidget
{
    Q_OBJECT
public:
    explicit DesignableView(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor = Qt::transparent;
};
