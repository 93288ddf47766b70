#pragma once

#include <QAbstractButton>

// A picture that stands for one choice: the named image, aspect-fit, with a ring and a tick badge
// when it is the chosen one (checked). Screen readers hear it as a checkable button.
class PictureChoiceButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PictureChoiceButton(QString imageName, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {150, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintBadge(QPainter& painter, QPointF centre) const;

    QString m_imageName;
};
