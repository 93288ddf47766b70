#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

// A sheet over the whole window: the window dims and a card rises from the bottom with the
// sheet's content and its buttons. Escape, a tap outside the card or the cancel button closes it; a
// choice closes it too. While it is up the keyboard stays in it: focus moves into it when it opens,
// Tab and Shift+Tab go round its controls only, and focus goes back to where it was when it closes.
class SheetView : public QWidget
{
    Q_OBJECT
public:
    // Covers the window of presenter; shown by present().
    SheetView(QWidget& presenter, const QString& title);

    void present();
    void dismiss();
    // A full-width button in the card; a tap closes the sheet, then runs the handler.
    QPushButton* addAction(const QString& text, const QString& objectName, std::function<void()> handler);

signals:
    void dismissed();

protected:
    QVBoxLayout& content() const { return *m_content; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();
    // The controls Tab reaches in the card, in focus order.
    QList<QWidget*> focusableControls() const;
    void keepFocusInside(QWidget* now);

    QWidget* m_card;
    QVBoxLayout* m_content;
    QPointer<QWidget> m_opener; // had the focus when the sheet opened
    QMetaObject::Connection m_focusTrap;
};
