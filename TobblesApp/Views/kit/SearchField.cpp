#include "views/kit/SearchField.h"

#include <QKeyEvent>

SearchField::SearchField(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("searchField"));
    setAccessibleName(tr("Search Tobbles"));
    setPlaceholderText(tr("Search Tobbles"));
    setClearButtonEnabled(true);
    setMinimumHeight(height);
    setFocusPolicy(Qt::StrongFocus);
}

// Escape belongs to the field while it has the keyboard, before any Escape shortcut of the window.
bool SearchField::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clear();
        emit escaped();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        emit downPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
