#pragma once

#include "linux/ClipboardPasteboard.h"

// The clipboard for command-line runs: the copy is handed to a detached clipboard server
// ("PROGRAM serve-clipboard --type MIME FILE"), so it stays pasteable after the command ends.
class ClipboardServerPasteboard : public ClipboardPasteboard
{
public:
    ClipboardServerPasteboard(QString folder, QString program);

protected:
    bool offer(const QByteArray& data, const QString& mimeType, const QString& path) override;

private:
    QString m_program;
};
