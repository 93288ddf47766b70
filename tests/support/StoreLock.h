#pragma once

#include <QString>

#include <sqlite3.h>

// Another connection to a preference store holding its write lock (exclusive: every lock, so
// others cannot even read) until it goes, as another process in the middle of a write would.
class StoreLock
{
public:
    StoreLock(const QString& path, bool exclusive)
    {
        sqlite3_open_v2(qPrintable(path), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                      "UPDATE preferences SET value = value; COMMIT"
                                    : "BEGIN IMMEDIATE; UPDATE preferences SET value = value";
        m_locked = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() { sqlite3_close(m_db); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool locked() const { return m_locked; }

private:
    sqlite3* m_db = nullptr;
    bool m_locked = false;
};
