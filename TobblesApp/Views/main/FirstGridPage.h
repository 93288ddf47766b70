#pragma once

#include <QObject>
#include <QSet>

// Watches the application's paints and says once when the first grid page is whole: every tobble
// in sight has painted over its placeholder, what a user sees as the page rather than the first
// cell's blank frame. Install it on the application before the window shows; it takes itself off once done.
class FirstGridPage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void painted();

private:
    bool pageIsPainted() const;

    QSet<const QObject*> m_painted;
    bool m_done = false;
};
