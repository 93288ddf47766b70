#include "views/kit/SearchField.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>

SearchField::SearchField(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("searchField"));
    setAccessibleName(tr("Search Tobbles"));
    setPlaceholderText(tr("Search Tobbles"));
    setMinimumHeight(height);
    setFocusPolicy(Qt::StrongFocus);
    // The clear button's icon costs a theme look-up and a scan of the image plugins, a good part
    // of the app's start; it shows only once there is text to clear.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            setClearButtonEnabled(true);
    });
}

QString SearchField::foundText(qsizetype found, const QString& query)
{
    if (found == 0)
        return tr("No tobble matches “%1”.").arg(query.trimmed());
    return found == 1 ? tr("1 tobble found") : tr("%1 tobbles found").arg(found);
}

void SearchField::showStatus(QLabel& label, const QString& status)
{
    label.setText(status);
    QAccessibleEvent changed(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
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
