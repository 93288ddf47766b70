#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

// A sheet over the whole window: the window dims and a card rises from the bottom with the
// sheet's content and its buttons. Escape or the cancel button closes it; a choice closes it too.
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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();

    QWidget* m_card;
    QVBoxLayout* m_content;
};
