#include "io/KeyValueStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/Clock.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace fs = std::filesystem;

namespace gv {

namespace {
// Any other layout in an existing file means it is not ours (or not ours any
// more): it is set aside like a damaged one.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'text', 'bool')), value NOT NULL) WITHOUT ROWID";

// SQLite keeps these beside the database; they belong to the file they sit
// with and move aside with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

std::string textAt(sqlite3_stmt* s, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The first free "<path>.damaged-<unix seconds>[-N]".
std::string asidePathFor(const std::string& path) {
    std::string base = path + ".damaged-" + std::to_string(Clock::nowSeconds());
    std::string aside = base;
    for (int n = 2; exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

// Renames the database and its side files aside; "" when that failed.
std::string setAside(const std::string& path) {
    std::string aside = asidePathFor(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        logLine("cannot move the damaged store " + path + " aside to " + aside + ": " +
                ec.message());
        return {};
    }
    for (const char* suffix : kSideSuffixes)
        if (exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    return aside;
}
}  // namespace

void KeyValueStore::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}

KeyValueStore::~KeyValueStore() {
    close();
}

std::string KeyValueStore::defaultPath() {
    return FileUtils::instance().writablePath() + "glintvale.sqlite";
}

bool KeyValueStore::open(const std::string& dbPath) {
    close();
    bool existed = exists(dbPath);
    auto problem = openChecked(dbPath);
    if (!problem) return true;
    closeHandle();
    if (existed && !problem->locked) {
        std::string aside = setAside(dbPath);
        if (!aside.empty()) {
            logLine("store " + dbPath + " is damaged (" + problem->what + "); kept it as " + aside +
                    " and started a fresh store");
            recoveryNotice_ =
                "The saved data could not be read. It was kept aside and a new save was started.";
            problem = openChecked(dbPath);
            if (!problem) return true;
            closeHandle();
        }
    }
    logLine("cannot open store " + dbPath + " (" + problem->what +
            "); keeping the store in memory, nothing will be saved");
    if (auto memoryProblem = openChecked(":memory:")) {
        logLine("cannot open even an in-memory store: " + memoryProblem->what);
        closeHandle();
    }
    return false;
}

KeyValueStore::Problem KeyValueStore::sqliteProblem() const {
    int code = sqlite3_errcode(db_);
    return {sqlite3_errmsg(db_), code == SQLITE_BUSY || code == SQLITE_LOCKED};
}

std::optional<KeyValueStore::Problem> KeyValueStore::openChecked(const std::string& path) {
    path_ = path;
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!db_) return Problem{sqlite3_errstr(rc)};
    if (rc != SQLITE_OK) return sqliteProblem();
    sqlite3_busy_timeout(db_, 2000);

    // A file that is not a database fails here, on its first read.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK)
        return sqliteProblem();
    Statement check(raw);
    if (sqlite3_step(check.get()) != SQLITE_ROW) return sqliteProblem();
    std::string verdict = textAt(check.get(), 0);
    if (verdict != "ok") return Problem{"integrity check: " + verdict};
    check.reset();
    return prepareSchemaAndStatements(path != ":memory:");
}

std::optional<KeyValueStore::Problem> KeyValueStore::prepareSchemaAndStatements(bool isFile) {
    auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
        into.reset(raw);
        return rc == SQLITE_OK;
    };
    Statement query;
    if (!prepare("SELECT (SELECT count(*) FROM sqlite_master), "
                 "(SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'kv'), "
                 "(SELECT user_version FROM pragma_user_version)",
                 query) ||
        sqlite3_step(query.get()) != SQLITE_ROW)
        return sqliteProblem();
    int objects = sqlite3_column_int(query.get(), 0);
    bool ours = textAt(query.get(), 1) == kCreateTable &&
                sqlite3_column_int(query.get(), 2) == kSchemaVersion;
    query.reset();
    if (objects > 0 && !ours) return Problem{"not a Glintvale store (unexpected schema)"};

    // WAL with synchronous=NORMAL: a commit is one append to the log, which
    // the OS keeps even when the process is killed right after, and the file
    // never tears. Only a power cut can roll back the last few commits, a
    // fair price for not syncing flash storage on every flush. Where WAL is
    // unavailable the rollback journal needs FULL to stay whole.
    if (isFile) {
        Statement mode;
        bool wal = prepare("PRAGMA journal_mode = WAL", mode) &&
                   sqlite3_step(mode.get()) == SQLITE_ROW && textAt(mode.get(), 0) == "wal";
        mode.reset();
        if (!exec(wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL"))
            return sqliteProblem();
    }
    if (objects == 0) {
        std::string create = std::string("BEGIN; ") + kCreateTable +
                             "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                             "; COMMIT";
        if (!exec(create.c_str())) return sqliteProblem();
    }
    if (!prepare("SELECT kind, value FROM kv WHERE key = ?1", select_) ||
        !prepare("INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", upsert_))
        return sqliteProblem();
    return std::nullopt;
}

bool KeyValueStore::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void KeyValueStore::closeHandle() {
    select_.reset();
    upsert_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

void KeyValueStore::close() {
    flush();
    closeHandle();
}

std::optional<Value> KeyValueStore::lookup(const std::string& key) const {
    if (!select_) return std::nullopt;
    sqlite3_stmt* s = select_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> found;
    if (sqlite3_step(s) == SQLITE_ROW) {
        std::string kind = textAt(s, 0);
        if (kind == "int") {
            found = Value(sqlite3_column_int(s, 1));
        } else if (kind == "bool") {
            found = Value(sqlite3_column_int(s, 1) != 0);
        } else {
            found = Value(textAt(s, 1));
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return found;
}

int KeyValueStore::getInt(const std::string& key, int absent) const {
    auto v = lookup(key);
    return v && v->type() == Value::Type::Int ? v->asInt() : absent;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& absent) const {
    auto v = lookup(key);
    return v && v->type() == Value::Type::String ? v->asString() : absent;
}

bool KeyValueStore::getBool(const std::string& key, bool absent) const {
    auto v = lookup(key);
    return v && v->type() == Value::Type::Bool ? v->asBool() : absent;
}

void KeyValueStore::setInt(const std::string& key, int value) {
    write(key, "int", Value(value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    write(key, "text", Value(value));
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    write(key, "bool", Value(value));
}

void KeyValueStore::write(const std::string& key, const char* kind, const Value& value) {
    if (!upsert_) {
        logLine("store not open; dropped the write of " + key);
        return;
    }
    if (!inTransaction_) {
        if (!exec("BEGIN IMMEDIATE")) {
            logLine("store " + path_ + ": cannot begin a transaction: " + sqlite3_errmsg(db_));
            return;
        }
        inTransaction_ = true;
    }
    sqlite3_stmt* s = upsert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
    if (value.type() == Value::Type::String) {
        const std::string& text = value.asString();
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int(s, 3, value.asInt());
    }
    if (sqlite3_step(s) != SQLITE_DONE)
        logLine("store " + path_ + ": cannot write " + key + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

void KeyValueStore::flush() {
    if (!inTransaction_) return;
    if (!exec("COMMIT")) logLine("store " + path_ + ": cannot commit: " + sqlite3_errmsg(db_));
    // A failed commit may leave the transaction open, to be retried.
    inTransaction_ = !sqlite3_get_autocommit(db_);
}

std::optional<std::string> KeyValueStore::takeRecoveryNotice() {
    return std::exchange(recoveryNotice_, std::nullopt);
}

}  // namespace gv
