#pragma once

#include <QLineEdit>

class QLabel;

// A field to search the tobbles with, "Search Tobbles" on the accessibility bus (the main screen's
// and the picker's). Escape clears it and Down moves on to the results; the owner decides where.
class SearchField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int height = 44; // a finger's height
    explicit SearchField(QWidget* parent = nullptr);

    // What a search found, in words for the status line: how many, or that none matches the query.
    static QString foundText(qsizetype found, const QString& query);
    // Shows the status under the field; its new text is the label's new name on the accessibility
    // bus, which a screen reader hears of only through the event (Qt 6.4 has no announcements).
    static void showStatus(QLabel& label, const QString& status);

signals:
    void escaped();
    void downPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
