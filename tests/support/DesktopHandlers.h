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
    // The URLs the handler was started with, in order.
    QStringList opened() const;

private:
    void writeFile(const QString& path, const QByteArray& content, bool executable);

    QTemporaryDir m_data;
    QString m_record;
};
