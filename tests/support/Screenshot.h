#pragma once

#include <QDir>
#include <QTest>
#include <QWidget>

// Saves what the widget shows to SCREENSHOT_DIR/name.png, for people to look at.
inline void saveScreenshot(QWidget& widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    const QString path = QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    QVERIFY2(widget.grab().save(path), qPrintable(path));
}
