#pragma once

#include "core/PreferenceStore.h"

#include <QString>

#include <array>
#include <chrono>

struct sqlite3;
struct sqlite3_stmt;

// A preference store in its own SQLite file. Every read goes to the file, so a value written by
// another process is seen at once; every write is one transaction, retried while another process
// holds the file, up to the busy timeout. Only a file SQLite reports as corrupt or not a database
// is moved aside (never deleted) and a fresh one used. The file is never opened through a link.
class SqlitePreferenceStore : public PreferenceStore
{
public:
    static constexpr std::chrono::milliseconds defaultBusyTimeout {5000};

    explicit SqlitePreferenceStore(QString path, std::chrono::milliseconds busyTimeout = defaultBusyTimeout);
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::expected<void, PreferenceError> opened() const override;
    std::optional<PreferenceValue> value(const QString& key) const override;
    bool setValue(const QString& key, const PreferenceValue& value) override;
    bool removeValue(const QString& key) override;
    std::expected<std::optional<PreferenceValue>, PreferenceError> update(
        const QString& key, const PreferenceChange& change) override;

    const QString& path() const { return m_path; }
    bool isOpen() const { return m_db != nullptr; }

    // The two stores of the application, in its config folder.
    static QString standardPath();
    static QString suitePath(const QString& suiteName);

private:
    enum class Outcome { done, corrupt, failed };
    // The statements every read and write runs, prepared once per connection.
    enum class Sql { begin, commit, select, upsert, remove, count };

    void open();
    Outcome tryOpen();
    void close();
    void moveAside();
    template <typename Step>
    int transact(const Step& step);
    bool write(const char* what, const QString& key, const PreferenceValue* value);
    int runWrite(const QString& key, const PreferenceValue* value);
    int runUpdate(const QString& key, const PreferenceChange& change, std::optional<PreferenceValue>& result);
    int select(const QString& key, std::optional<PreferenceValue>& result) const;
    PreferenceError failure(const char* what, const QString& key, int code) const;
    sqlite3_stmt* statement(Sql sql) const;
    int runTransactionStep(Sql sql);

    QString m_path;
    std::chrono::milliseconds m_busyTimeout;
    sqlite3* m_db = nullptr;
    mutable std::array<sqlite3_stmt*, static_cast<size_t>(Sql::count)> m_statements {}; // finalized on close
    QString m_openError; // why the store is not open
};
