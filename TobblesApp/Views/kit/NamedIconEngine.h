#pragma once

#include <QIconEngine>

// An icon of the interface images drawn through NamedImage, so that every icon of one image and
// size shares one cached drawing. Qt's own SVG icon engine would load its plugin at launch and
// parse the file again for each icon made.
class NamedIconEngine : public QIconEngine
{
public:
    explicit NamedIconEngine(QString name);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QString m_name;
};
