#pragma once

#include <QStringList>
#include <QTemporaryDir>

// URL handlers registered the way desktops register them: a .desktop file with x-scheme-handler
// MIME types in a private data folder, indexed by update-desktop-database. The handler is a
// script that records every URL it is started with. Make it before GIO first reads handlers.
class DesktopHandlers
{
public:
    DesktopHandlers();

    bool registerSchemes(const QStringList& schemes);
    // The same recorder as an application named "Recorder" for files of these MIME types, shown
    // in menus and started with the file's path.
    bool registerMimeTypes(const QStringList& mimeTypes);
    // The recorder script itself, to name as a program (MAILER).
    QString recorder() const;
    // The URLs the handler was started with, in order.
    QStringList opened() const;

private:
    void writeFile(const QString& path, const QByteArray& content, bool executable);
    bool registerHandler(const QString& fileName, const QByteArray& types, const QByteArray& argument, bool shown);

    QTemporaryDir m_data;
    QString m_record;
};
