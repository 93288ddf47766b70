#pragma once

#include "core/Tobble.h"
#include "platform/GlobalShortcuts.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class PickerViewController;

// `zibbit pick`: the quick picker in a small window of its own. A picked tobble is copied as
// "Copy Gif" copies it and becomes the first favorite; the window hides as soon as it is picked.
// With "Paste After Picking" on, the copy is then pasted into the window the picker was called over.
class PickerWindow : public QWidget
{
    Q_OBJECT
public:
    // The link that has a running app show its picker ("zibbit pick" hands it over).
    static QUrl link();
    // The desktop-wide shortcut that has a running app show its picker, where the desktop offers one.
    static GlobalShortcuts::Shortcut shortcut();

    explicit PickerWindow(QWidget* parent = nullptr);

    // Shows the picker afresh, in front, its field taking the keyboard.
    void present();
    PickerViewController* picker() const { return m_picker; }

signals:
    // After a pick: whether the copy was made (why not is logged, or shown where it happened).
    void finished(bool sent);
    // Escape: nothing was picked.
    void cancelled();

protected:
    // Closed by the window's own button: nothing was picked.
    void closeEvent(QCloseEvent* event) override;

private:
    QCoro::Task<> copy(Tobble tobble);
    static void pasteIntoTarget();

    PickerViewController* m_picker;
};
