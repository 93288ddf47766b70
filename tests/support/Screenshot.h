#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

// Saves what the widget shows to SCREENSHOT_DIR/name.png, for people to look at. On Wayland the
// picture is what the compositor shows (grim; the test compositor puts windows in the top left
// corner), saved as name-wayland.png beside the offscreen run's.
inline void saveScreenshot(QWidget& widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    const bool wayland = QGuiApplication::platformName().startsWith(u"wayland");
    const QString path = QStringLiteral(SCREENSHOT_DIR "/") + name + (wayland ? u"-wayland.png"_qs : u".png"_qs);
    if (!wayland) {
        QVERIFY2(widget.grab().save(path), qPrintable(path));
        return;
    }
    const QSize size = widget.window()->size();
    const QString geometry = u"0,0 %1x%2"_qs.arg(size.width()).arg(size.height());
    QProcess grim;
    grim.start(u"grim"_qs, {u"-g"_qs, geometry, path});
    QVERIFY2(grim.waitForFinished(30000), "grim did not finish");
    QVERIFY2(grim.exitCode() == 0, grim.readAllStandardError().constData());
}
