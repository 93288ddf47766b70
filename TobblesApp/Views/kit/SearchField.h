#pragma once

#include <QLineEdit>

// A field to search the tobbles with, "Search Tobbles" on the accessibility bus (the main screen's
// and the picker's). Escape clears it and Down moves on to the results; the owner decides where.
class SearchField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int height = 44; // a finger's height
    explicit SearchField(QWidget* parent = nullptr);

signals:
    void escaped();
    void downPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
