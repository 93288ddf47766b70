#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Shortcuts the desktop lists in its own keyboard settings, heard wherever the keyboard focus is.
// Where the desktop offers none, the app has none, and the user binds a command by hand instead.
class GlobalShortcuts : public QObject
{
    Q_OBJECT
public:
    struct Shortcut
    {
        QString id; // what activated() names
        QString description; // what the desktop's settings show, in the user's language
        QString preferredTrigger; // a suggestion in the XDG shortcuts notation, such as "CTRL+ALT+period"
    };

    using QObject::QObject;

    // Offers the shortcuts to the desktop, once a run: a later call changes nothing.
    virtual void registerShortcuts(const QList<Shortcut>& shortcuts) = 0;

signals:
    void activated(const QString& id);
};
