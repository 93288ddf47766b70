/*
 * Handler registration inside a private temporary folder. The constructor points the XDG data and
 * config variables at that folder. Each registration writes a shell script that appends its first
 * argument to opened.txt, then writes a .desktop file under applications and indexes that folder
 * with update-desktop-database. opened() reads that record back line by line.
 */
#include "support/DesktopHandlers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

DesktopHandlers::DesktopHandlers()
{
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    // A path inside the folder that nothing creates, so handlers installed on the system are not
    // found.
    qputenv("XDG_DATA_DIRS", m_data.filePath(QStringLiteral("none")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_data.filePath(QStringLiteral("config")).toUtf8());
    m_record = m_data.filePath(QStringLiteral("opened.txt"));
}

void DesktopHandlers::writeFile(const QString& path, const QByteArray& content, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(content);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | (executable ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
}

QString DesktopHandlers::recorder() const
{
    return m_data.filePath(QStringLiteral("recorder.sh"));
}

bool DesktopHandlers::registerHandler(
    const QString& fileName, const QByteArray& types, const QByteArray& argument, bool shown)
{
    // Both registrations rewrite the same script, which appends to the one record whose path is
    // embedded in quotes.
    writeFile(recorder(), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + m_record.toUtf8() + "\"\n", true);
    const QString applications = m_data.filePath(QStringLiteral("applications"));
    if (!QDir().mkpath(applications))
        return false;
    writeFile(applications + u'/' + fileName,
        "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + recorder().toUtf8() + ' ' + argument
            + "\nMimeType=" + types + "\nNoDisplay=" + (shown ? "false" : "true") + '\n',
        false);
    // Registration counts only if update-desktop-database exits with 0; a tool that cannot start
    // gives a negative code.
    return QProcess::execute(QStringLiteral("update-desktop-database"), {applications}) == 0;
}

bool DesktopHandlers::registerSchemes(const QStringList& schemes)
{
    QByteArray types;
    for (const QString& scheme : schemes)
        types += "x-scheme-handler/" + scheme.toUtf8() + ';';
    return registerHandler(QStringLiteral("zibbit-test-handler.desktop"), types, "%u", false);
}

bool DesktopHandlers::registerMimeTypes(const QStringList& mimeTypes)
{
    return registerHandler(
        QStringLiteral("zibbit-test-viewer.desktop"), mimeTypes.join(u';').toUtf8() + ';', "%f", true);
}

QStringList DesktopHandlers::opened() const
{
    QFile record(m_record);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // No record file means no start yet, so the answer is an empty list; blank lines are dropped.
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
