#include "core/SqlitePreferenceStore.h"

#include "core/Logger.h"
#include "core/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

enum class StoredType { integer = 0, boolean = 1, string = 2, data = 3, stringList = 4 };

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

// A statement kept for the connection goes back to its start, without bindings, when done with.
struct StatementReset
{
    void operator()(sqlite3_stmt* statement) const
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};
using KeptStatement = std::unique_ptr<sqlite3_stmt, StatementReset>;

constexpr std::array<const char*, 5> statementTexts {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "SELECT type, value FROM preferences WHERE key = ?1",
    "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM preferences WHERE key = ?1",
};

bool isCorruption(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isBusy(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs a step again while another connection holds a lock it needs, until the deadline. The busy
// handler alone is not enough when a fresh file is set up by two processes at once: SQLite answers
// busy at once, without waiting, where waiting could deadlock (switching the journal mode, or
// upgrading a read that another writer has overtaken).
template <typename Step>
int retryWhileBusy(std::chrono::steady_clock::time_point deadline, const Step& step)
{
    for (;;) {
        const int code = step();
        if (!isBusy(code) || std::chrono::steady_clock::now() >= deadline)
            return code;
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 20)));
    }
}

void rollback(sqlite3* db)
{
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

int execute(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return SQLITE_OK;
    const int code = sqlite3_extended_errcode(db);
    rollback(db);
    return code;
}

// SQLITE_ROW when the table is there, SQLITE_DONE when it is not, or the error code.
int findTable(sqlite3* db)
{
    const Statement find = prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
    return find ? sqlite3_step(find.get()) : sqlite3_extended_errcode(db);
}

int setUpSchema(sqlite3* db)
{
    // A store set up before needs no write lock: it can be read while another process writes, or
    // when it is read-only.
    const int found = findTable(db);
    if (found == SQLITE_ROW)
        return execute(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    if (found != SQLITE_DONE)
        return found;
    // A store being made holds nothing yet, so making it waits for no disk sync (tens of
    // milliseconds of a first launch): a file left half made is found corrupt on the next open and
    // made again. A write transaction from the start, so the table is never created from a stale read.
    if (const int code = execute(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL"); code != SQLITE_OK)
        return code;
    return execute(db,
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences("
        " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "COMMIT;"
        "PRAGMA synchronous=NORMAL");
}

// SQLITE_ROW with the check's first line in verdict, or the error code.
int quickCheck(sqlite3* db, std::string& verdict)
{
    const Statement check = prepare(db, "PRAGMA quick_check");
    if (!check)
        return sqlite3_extended_errcode(db);
    const int stepped = sqlite3_step(check.get());
    if (stepped != SQLITE_ROW)
        return stepped == SQLITE_DONE ? SQLITE_ERROR : sqlite3_extended_errcode(db);
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    verdict = result != nullptr ? result : "";
    return SQLITE_ROW;
}

void bindKey(sqlite3_stmt* statement, const QByteArray& key)
{
    sqlite3_bind_text(statement, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

void bindValue(sqlite3_stmt* statement, const PreferenceValue& value)
{
    std::visit(
        [statement]<typename T>(const T& v) {
            if constexpr (std::is_same_v<T, qint64>) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::integer));
                sqlite3_bind_int64(statement, 3, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::boolean));
                sqlite3_bind_int(statement, 3, v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, QString>) {
                const QByteArray utf8 = v.toUtf8();
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::string));
                sqlite3_bind_text(statement, 3, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::data));
                sqlite3_bind_blob(statement, 3, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            } else {
                nlohmann::json list = nlohmann::json::array();
                for (const QString& item : v)
                    list.push_back(item.toStdString());
                const std::string text = list.dump();
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::stringList));
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        },
        value);
}

std::optional<PreferenceValue> columnValue(sqlite3_stmt* statement)
{
    const auto type = static_cast<StoredType>(sqlite3_column_int(statement, 0));
    const auto size = sqlite3_column_bytes(statement, 1);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    switch (type) {
    case StoredType::integer:
        return sqlite3_column_int64(statement, 1);
    case StoredType::boolean:
        return sqlite3_column_int(statement, 1) != 0;
    case StoredType::string:
        return QString::fromUtf8(text, size);
    case StoredType::data:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 1)), size);
    case StoredType::stringList: {
        const auto list = nlohmann::json::parse(std::string_view(text, size), nullptr, false);
        if (!list.is_array())
            return std::nullopt;
        QStringList items;
        for (const auto& item : list) {
            if (!item.is_string())
                return std::nullopt;
            items.append(QString::fromStdString(item.get<std::string>()));
        }
        return items;
    }
    }
    return std::nullopt;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Made private before SQLite sees it (SQLite gives its -wal and -shm files the same rights), and
// never through a link: a planted one would hand the mode change and every write to its target.
std::expected<void, PreferenceError> preparePrivateFile(const QString& path)
{
    const auto unavailable = [](QString why) {
        return std::unexpected(PreferenceError {PreferenceError::Code::unavailable, std::move(why)});
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
        S_IRUSR | S_IWUSR);
    if (fd < 0)
        return unavailable(errno == ELOOP ? QString(path % u" is a symbolic link") : path % u": " % systemError());
    struct stat info
    {
    };
    std::expected<void, PreferenceError> verdict;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        verdict = unavailable(path % u" is not a regular file");
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    return verdict;
}

// The file in the real path of its folder: links among the user's own folders are theirs to make,
// and SQLite, told not to follow links, would refuse any on the way. The file itself stays unresolved.
QString inRealFolder(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return folder.isEmpty() ? path : folder % u'/' % info.fileName();
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(QString path, std::chrono::milliseconds busyTimeout)
    : m_path(std::move(path))
    , m_busyTimeout(busyTimeout)
{
    open();
}

SqlitePreferenceStore::~SqlitePreferenceStore()
{
    close();
}

QString SqlitePreferenceStore::standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("standard.sqlite"));
}

QString SqlitePreferenceStore::suitePath(const QString& suiteName)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(suiteName + u".sqlite");
}

void SqlitePreferenceStore::open()
{
    Outcome outcome = tryOpen();
    if (outcome == Outcome::corrupt) {
        moveAside();
        outcome = tryOpen();
    }
    if (outcome != Outcome::done) {
        log().error([this]() -> QString { return u"preferences: cannot open " % m_path % u": " % m_openError; });
        close();
    }
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::tryOpen()
{
    close();
    if (const auto folder = PrivateFolder::make(QFileInfo(m_path).absolutePath()); !folder) {
        m_openError = folder.error().message;
        return Outcome::failed;
    }
    const QString file = inRealFolder(m_path);
    if (const auto prepared = preparePrivateFile(file); !prepared) {
        m_openError = prepared.error().message;
        return Outcome::failed;
    }
    const auto outcome = [this](int code) {
        m_openError = QString::fromUtf8(sqlite3_errstr(code));
        return isCorruption(code) ? Outcome::corrupt : Outcome::failed;
    };
    const int opened = sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (opened != SQLITE_OK)
        return outcome(opened);
    sqlite3_busy_timeout(m_db, static_cast<int>(m_busyTimeout.count()));
    const auto deadline = std::chrono::steady_clock::now() + m_busyTimeout;
    const int setUp = retryWhileBusy(deadline, [this] { return setUpSchema(m_db); });
    if (setUp != SQLITE_OK)
        return outcome(setUp);
    std::string verdict;
    const int checked = retryWhileBusy(deadline, [this, &verdict] { return quickCheck(m_db, verdict); });
    if (checked != SQLITE_ROW)
        return outcome(checked);
    if (verdict != "ok") {
        m_openError = QString::fromStdString(verdict);
        return Outcome::corrupt;
    }
    return Outcome::done;
}

void SqlitePreferenceStore::close()
{
    for (sqlite3_stmt*& kept : m_statements) {
        sqlite3_finalize(kept);
        kept = nullptr;
    }
    if (m_db != nullptr) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void SqlitePreferenceStore::moveAside()
{
    close();
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + u".corrupt-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + u".corrupt-" + stamp + u'-' + QString::number(n);
    QFile::rename(m_path, aside);
    // The journal belongs to the bad file; the shared-memory index is rebuilt by SQLite.
    QFile::rename(m_path + u"-wal", aside + u"-wal");
    QFile::remove(m_path + u"-shm");
    log().error([&]() -> QString {
        return u"preferences: " % m_path % u" is corrupt or not a database; moved it to " % aside
            % u" and started a fresh store";
    });
}

std::expected<void, PreferenceError> SqlitePreferenceStore::opened() const
{
    if (m_db == nullptr)
        return std::unexpected(PreferenceError {PreferenceError::Code::unavailable, m_path % u": " % m_openError});
    return {};
}

std::optional<PreferenceValue> SqlitePreferenceStore::value(const QString& key) const
{
    if (m_db == nullptr)
        return std::nullopt;
    std::optional<PreferenceValue> result;
    if (const int code = select(key, result); code != SQLITE_OK)
        failure("read", key, code);
    return result;
}

bool SqlitePreferenceStore::setValue(const QString& key, const PreferenceValue& value)
{
    return write("write", key, &value);
}

bool SqlitePreferenceStore::removeValue(const QString& key)
{
    return write("remove", key, nullptr);
}

std::expected<std::optional<PreferenceValue>, PreferenceError> SqlitePreferenceStore::update(
    const QString& key, const PreferenceChange& change)
{
    std::optional<PreferenceValue> result;
    const int code = transact([&] { return runUpdate(key, change, result); });
    if (code != SQLITE_OK)
        return std::unexpected(failure("update", key, code));
    return result;
}

// Runs a write step (opening the store again if it is closed), again while another connection
// holds the store, until the busy timeout. Only corruption moves the file aside; the step then runs
// once on the fresh store.
template <typename Step>
int SqlitePreferenceStore::transact(const Step& step)
{
    if (m_db == nullptr)
        open(); // what kept it closed may have passed (another process holding it at launch)
    if (m_db == nullptr)
        return SQLITE_CANTOPEN;
    int code = retryWhileBusy(std::chrono::steady_clock::now() + m_busyTimeout, step);
    if (isCorruption(code)) {
        moveAside();
        open();
        code = m_db != nullptr ? retryWhileBusy(std::chrono::steady_clock::now() + m_busyTimeout, step)
                               : SQLITE_CANTOPEN;
    }
    return code;
}

bool SqlitePreferenceStore::write(const char* what, const QString& key, const PreferenceValue* value)
{
    const int code = transact([&] { return runWrite(key, value); });
    if (code != SQLITE_OK)
        failure(what, key, code);
    return code == SQLITE_OK;
}

// Prepared on first use: a statement cannot be prepared before its table exists. Parsing the SQL
// again for every write would cost as much as the write itself.
sqlite3_stmt* SqlitePreferenceStore::statement(Sql sql) const
{
    sqlite3_stmt*& kept = m_statements[static_cast<size_t>(sql)];
    if (kept == nullptr)
        sqlite3_prepare_v3(
            m_db, statementTexts[static_cast<size_t>(sql)], -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr);
    return kept;
}

// BEGIN and COMMIT through their kept statements; a failed step leaves no transaction open.
int SqlitePreferenceStore::runTransactionStep(Sql sql)
{
    const KeptStatement statement {this->statement(sql)};
    if (!statement)
        return sqlite3_extended_errcode(m_db);
    if (sqlite3_step(statement.get()) == SQLITE_DONE)
        return SQLITE_OK;
    const int code = sqlite3_extended_errcode(m_db);
    rollback(m_db);
    return code;
}

int SqlitePreferenceStore::runWrite(const QString& key, const PreferenceValue* value)
{
    const KeptStatement statement {this->statement(value != nullptr ? Sql::upsert : Sql::remove)};
    if (!statement)
        return sqlite3_extended_errcode(m_db);
    bindKey(statement.get(), key.toUtf8());
    if (value != nullptr)
        bindValue(statement.get(), *value);
    return sqlite3_step(statement.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(m_db);
}

// One write transaction from the read to the write: BEGIN IMMEDIATE takes the write lock first, so
// no other writer can change the value between the two.
int SqlitePreferenceStore::runUpdate(
    const QString& key, const PreferenceChange& change, std::optional<PreferenceValue>& result)
{
    if (const int begun = runTransactionStep(Sql::begin); begun != SQLITE_OK)
        return begun;
    std::optional<PreferenceValue> stored;
    int code = select(key, stored);
    std::optional<PreferenceValue> changed;
    if (code == SQLITE_OK) {
        changed = change(stored);
        if (changed)
            code = runWrite(key, &*changed);
    }
    if (code != SQLITE_OK) {
        rollback(m_db);
        return code;
    }
    code = runTransactionStep(Sql::commit);
    if (code == SQLITE_OK)
        result = changed ? changed : stored;
    return code;
}

int SqlitePreferenceStore::select(const QString& key, std::optional<PreferenceValue>& result) const
{
    const KeptStatement select {statement(Sql::select)};
    if (!select)
        return sqlite3_extended_errcode(m_db);
    bindKey(select.get(), key.toUtf8());
    const int stepped = sqlite3_step(select.get());
    if (stepped == SQLITE_ROW)
        result = columnValue(select.get());
    else if (stepped != SQLITE_DONE)
        return sqlite3_extended_errcode(m_db);
    return SQLITE_OK;
}

PreferenceError SqlitePreferenceStore::failure(const char* what, const QString& key, int code) const
{
    const PreferenceError error = m_db == nullptr
        ? PreferenceError {PreferenceError::Code::unavailable, m_openError}
        : PreferenceError {isBusy(code) ? PreferenceError::Code::busy : PreferenceError::Code::failed,
            QString::fromUtf8(sqlite3_errstr(code))};
    log().error([&]() -> QString {
        return u"preferences: cannot " % QLatin1StringView(what) % u" \"" % key % u"\" in " % m_path % u": "
            % error.message;
    });
    return error;
}
