#pragma once

#include <QList>
#include <QString>

struct DesktopApplication
{
    QString id; // the desktop entry's id ("org.example.Viewer.desktop")
    QString name;
    QString iconName; // a theme icon name; empty when it has none
};

// The applications this desktop offers for a type of file, and starting one with a file.
class DesktopApplications
{
public:
    virtual ~DesktopApplications() = default;
    // The applications registered for the MIME type, the default one first.
    virtual QList<DesktopApplication> applicationsFor(const QString& mimeType) const = 0;
    // Starts the application with the file, when it is one of those for the file's MIME type;
    // false when it is not or could not be started.
    virtual bool open(const QString& applicationId, const QString& mimeType, const QString& path) = 0;
};
