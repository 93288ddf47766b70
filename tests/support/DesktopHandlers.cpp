#include "support/DesktopHandlers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

DesktopHandlers::DesktopHandlers()
{
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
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

bool DesktopHandlers::registerSchemes(const QStringList& schemes)
{
    const QString recorder = m_data.filePath(QStringLiteral("recorder.sh"));
    writeFile(recorder, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + m_record.toUtf8() + "\"\n", true);
    const QString applications = m_data.filePath(QStringLiteral("applications"));
    if (!QDir().mkpath(applications))
        return false;
    QByteArray types;
    for (const QString& scheme : schemes)
        types += "x-scheme-handler/" + scheme.toUtf8() + ';';
    writeFile(applications + u"/zibbit-test-handler.desktop",
        "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + recorder.toUtf8() + " %u\nMimeType=" + types
            + "\nNoDisplay=true\n",
        false);
    return QProcess::execute(QStringLiteral("update-desktop-database"), {applications}) == 0;
}

QStringList DesktopHandlers::opened() const
{
    QFile record(m_record);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
