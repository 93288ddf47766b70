#pragma once

#include <QObject>

// A length the owning screen's layout reads (a panel's bottom offset, its height). Animating
// `constant` moves what reads it on every step, without a layout pass of the whole screen.
class LayoutConstraint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal constant READ constant WRITE setConstant NOTIFY constantChanged)
public:
    explicit LayoutConstraint(qreal constant = 0, QObject* parent = nullptr);

    qreal constant() const { return m_constant; }
    void setConstant(qreal constant);

signals:
    void constantChanged(qreal constant);

private:
    qreal m_constant;
};
