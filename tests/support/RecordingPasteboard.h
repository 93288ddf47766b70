/*
 * A Pasteboard for tests that logs each copy to a shared CallJournal, keeps the last bytes copied
 * and returns accepts, so a test can make copies fail.
 */
#pragma once

#include "platform/Pasteboard.h"
#include "support/RecordingKits.h"

// Records copies as "pasteboard MIME FILE" and keeps the last bytes.
class RecordingPasteboard : public Pasteboard
{
public:
    explicit RecordingPasteboard(CallJournal& journal)
        : m_journal(journal)
    {
    }

    bool setFile(const QByteArray& data, const QString& mimeType, const QString& fileName) override
    {
        m_journal.calls.append(u"pasteboard " % mimeType % u" " % fileName);
        bytes = data;
        return accepts;
    }

    bool setText(const QString& text) override
    {
        m_journal.calls.append(u"pasteboard text " % text);
        // Text is kept as UTF-8, so tests read both kinds of copy through bytes.
        bytes = text.toUtf8();
        return accepts;
    }

    QByteArray bytes;
    bool accepts = true;

private:
    CallJournal& m_journal;
};
