#pragma once

#include <QColor>
#include <QLabel>

// A label that paints its layer's corners and border around its background colour.
class DesignableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DesignableLabel(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor = Qt::transparent;
};
