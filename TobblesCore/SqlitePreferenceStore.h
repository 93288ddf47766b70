#pragma once

#include "core/PreferenceStore.h"

#include <QString>

struct sqlite3;

// A preference store in its own SQLite file. Every read goes to the file, so a value written by
// another process is seen at once; every write is one transaction. A file SQLite reports as
// corrupt or not a database is moved aside (never deleted) and a fresh one is used.
class SqlitePreferenceStore : public PreferenceStore
{
public:
    explicit SqlitePreferenceStore(QString path);
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PreferenceValue> value(const QString& key) const override;
    bool setValue(const QString& key, const PreferenceValue& value) override;
    bool removeValue(const QString& key) override;

    const QString& path() const { return m_path; }
    bool isOpen() const { return m_db != nullptr; }

    // The two stores of the application, in its config folder.
    static QString standardPath();
    static QString suitePath(const QString& suiteName);

private:
    enum class Outcome { done, corrupt, failed };

    void open();
    Outcome tryOpen();
    void close();
    void moveAside();
    bool write(const char* what, const QString& key, const PreferenceValue* value);
    Outcome runWrite(const QString& key, const PreferenceValue* value);
    void logFailure(const char* what, const QString& key) const;

    QString m_path;
    sqlite3* m_db = nullptr;
};
