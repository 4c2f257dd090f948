/*
 * Keeps typed key/value pairs in one SQLite table and gathers writes in memory first. Setters fill
 * pending_, flush() commits the whole batch in one transaction, and lookups ask pending_ before
 * the table, so a value reads back before it is saved. Opening tries the file, moves a damaged one
 * aside to start afresh, and otherwise runs the session on a copy in memory. StoreAction objects
 * raise actionDepth_, which holds commits back until the outermost one ends. Faults are reported
 * as notices, queued until a listener is set.
 */
#include "io/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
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
// SQLite keeps this text in sqlite_master, and opening compares it character by character. Even a
// changed space here would make existing stores count as foreign and be set aside.
constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'text', 'bool')), value NOT NULL) WITHOUT ROWID";

// SQLite keeps these beside the database; they belong to the file they sit
// with and move aside with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// The text is fetched before its length, because the byte count then refers to the UTF-8 form just
// produced. Using the count keeps embedded zero bytes; an SQL NULL becomes an empty string.
std::string textAt(sqlite3_stmt* s, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

// The error_code overload does not throw: a path that cannot be examined reads as absent.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// An empty log or journal holds no changes, so it counts the same as a missing one.
bool hasContent(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

// With the effective rights (so also for a root that dropped its overrides).
bool writable(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string folderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    // A bare file name has no parent part; "." gives statvfs a real directory to ask about.
    return folder.empty() ? "." : folder;
}

// SQLite reports a full disk as a plain I/O error where it maps shared
// memory; the free space tells the two apart for the player.
bool diskNearlyFull(const std::string& path) {
    struct statvfs fs {};
    if (statvfs(folderOf(path).c_str(), &fs) != 0) return false;
    // Space open to ordinary users, under 1 MiB: 200 free blocks of 4096 bytes make 819,200 and
    // count as nearly full, 300 make 1,228,800 and do not.
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < (1ull << 20);
}

StoreFault faultFor(int code, const std::string& path) {
    // The low byte is the primary result code; extended codes add detail above it. For example
    // 1544 & 0xff is 8, SQLITE_READONLY.
    switch (code & 0xff) {
        case SQLITE_FULL:
            return StoreFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return StoreFault::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::InUse;
        default:
            return diskNearlyFull(path) ? StoreFault::DiskFull : StoreFault::Failed;
    }
}

StoreFault faultFor(const std::error_code& ec) {
    if (ec == std::errc::no_space_on_device) return StoreFault::DiskFull;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return StoreFault::ReadOnly;
    return StoreFault::Failed;
}

// The first free "<path>.damaged-<unix seconds>[-N]".
std::string asidePathFor(const std::string& path) {
    std::string base = path + ".damaged-" + std::to_string(Clock::nowSeconds());
    std::string aside = base;
    // Two stores set aside within the same second must not overwrite each other: the second gets
    // "-2", the third "-3".
    for (int n = 2; exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

// Renames the database and its side files aside; "" when that failed.
std::string setAside(const std::string& path, std::error_code& ec) {
    std::string aside = asidePathFor(path);
    fs::rename(path, aside, ec);
    if (ec) {
        logLine("cannot move the damaged store " + path + " aside to " + aside + ": " +
                ec.message());
        return {};
    }
    // The database has already moved by now, so trouble with a side file is logged and the new
    // path is still returned.
    for (const char* suffix : kSideSuffixes) {
        std::error_code sideError;
        if (exists(path + suffix)) fs::rename(path + suffix, aside + suffix, sideError);
        if (sideError) logLine("cannot move " + path + suffix + " aside: " + sideError.message());
    }
    return aside;
}

// A read-only store used to leave its side files read-only too, and they kept
// the store unwritable after the file itself was fixed.
void unblockSideFiles(const std::string& path) {
    struct stat db {};
    // Nothing is changed when the database is missing or itself read-only: the side files should
    // not become more writable than the file they serve.
    if (::stat(path.c_str(), &db) != 0 || !writable(path)) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string side = path + suffix;
        if (!exists(side) || writable(side)) continue;
        // The mask keeps just the read and write bits of the database's mode, so 0100644 gives
        // 0644.
        if (::chmod(side.c_str(), db.st_mode & 0666) == 0)
            logLine("store: made " + side + " writable again, as " + path + " is");
        else
            logLine("store: " + side + " is read-only: " + std::strerror(errno));
    }
}

// `path` as the path of an SQLite "file:" address.
std::string uriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes with a meaning in the address must be escaped: a raw "?" in a folder name would start
    // the query part. A space (0x20) becomes "%20". The unsigned type keeps bytes above 127 valid
    // for isalnum and as indexes into hex.
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The names must match the CHECK list in kCreateTable, or the insert is refused. The setters store
// ints, strings and bools, so the default case stands for ints.
const char* kindName(const Value& value) {
    switch (value.type()) {
        case Value::Type::Bool:
            return "bool";
        case Value::Type::String:
            return "text";
        default:
            return "int";
    }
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

// Returns true when the session saves to the file and false when it runs in memory. A file is
// moved aside only if it is damaged; a locked or read-only one may hold good data and stays in
// place. After a move the path is free, so the second openFile() creates a new database.
bool KeyValueStore::open(const std::string& dbPath) {
    close();
    notices_.clear();
    // Set after close(), whose messages name the old store, and before openFile(), whose fault
    // check looks at the free space around path_.
    path_ = dbPath;
    unblockSideFiles(dbPath);
    auto problem = openFile(dbPath);
    if (!problem) return savesToFile_ = true;
    abandonHandle();
    if (problem->damaged) {
        std::error_code ec;
        std::string aside = setAside(dbPath, ec);
        if (aside.empty()) {
            // The damage is known, but what keeps the session off the file is now the failed
            // rename, so the notice gives that reason instead.
            problem->fault = faultFor(ec);
        } else {
            logLine("store " + dbPath + " is damaged (" + problem->what + "); kept it as " + aside +
                    " and started a fresh store");
            raise({StoreNotice::Kind::SetAside});
            problem = openFile(dbPath);
            if (!problem) return savesToFile_ = true;
            abandonHandle();
        }
    }
    logLine("cannot use store " + dbPath + " (" + problem->what +
            "); it stays as it is, and this session runs on a copy in memory: nothing is "
            "saved until the next launch");
    openMemoryCopyOf(dbPath);
    raise({StoreNotice::Kind::MemoryOnly, problem->fault});
    return false;
}

// Goes straight to the memory copy without trying to open the file for saving; the caller supplies
// the reason that the notice reports.
void KeyValueStore::openCopy(const std::string& dbPath, StoreFault why) {
    close();
    notices_.clear();
    path_ = dbPath;
    openMemoryCopyOf(dbPath);
    raise({StoreNotice::Kind::MemoryOnly, why});
}

// Call this right after the failing SQLite call, since the next call on the handle replaces the
// code and message. Just two codes count as damage; with others open() leaves the file where it
// is.
KeyValueStore::Problem KeyValueStore::sqliteProblem() const {
    int code = sqlite3_errcode(db_);
    return {sqlite3_errmsg(db_), code == SQLITE_CORRUPT || code == SQLITE_NOTADB,
            faultFor(code, path_)};
}

std::optional<KeyValueStore::Problem> KeyValueStore::openFile(const std::string& path) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite returns no handle when it cannot allocate one, so the text has to come from the code.
    // Other failed opens do leave a handle, which holds the message and must still be closed.
    if (!db_) return Problem{sqlite3_errstr(rc)};
    if (rc != SQLITE_OK) return sqliteProblem();
    // Asked before the first read: reading would leave side files as
    // read-only as the file, and they would block the sessions after it.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return Problem{"the file is read-only", false, StoreFault::ReadOnly};
    // Set before the integrity check, the first read, so that a briefly locked file is waited for.
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    return checkAndPrepare(true);
}

std::optional<KeyValueStore::Problem> KeyValueStore::checkAndPrepare(bool isFile) {
    // A file that is not a database fails here, on its first read.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK)
        return sqliteProblem();
    Statement check(raw);
    if (sqlite3_step(check.get()) != SQLITE_ROW) return sqliteProblem();
    std::string verdict = textAt(check.get(), 0);
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem, and that one is enough to call the file damaged.
    if (verdict != "ok") return Problem{"integrity check: " + verdict, true};
    // Finalizes the check so that its read does not stay open, which would stand in the way of the
    // journal mode change that follows.
    check.reset();
    return prepareSchemaAndStatements(isFile);
}

std::optional<KeyValueStore::Problem> KeyValueStore::prepareSchemaAndStatements(bool isFile) {
    auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
        into.reset(raw);
        return rc == SQLITE_OK;
    };
    // One row answers three questions: how many objects the database has, the text of its kv
    // table, and its version. Without a kv table the text is NULL, which textAt() turns into ""
    // and so fails the comparison.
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
    // A database without objects is new or blank rather than foreign; it passes here and gets its
    // table further down.
    if (objects > 0 && !ours) return Problem{"not a Glintvale store (unexpected schema)", true};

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
        // Table and version go in as one transaction. A process killed between them would
        // otherwise leave one object with version 0, and the next launch would set the store aside
        // as foreign.
        std::string create = std::string("BEGIN; ") + kCreateTable +
                             "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                             "; COMMIT";
        if (!exec(create.c_str())) {
            // Taken before the rollback, which would overwrite the error.
            Problem problem = sqliteProblem();
            exec("ROLLBACK");
            return problem;
        }
    }
    // Prepared last, because SQLite resolves the table's name while preparing and a new store has
    // just received it.
    if (!prepare("SELECT kind, value FROM kv WHERE key = ?1", select_) ||
        !prepare("INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", upsert_))
        return sqliteProblem();
    return std::nullopt;
}

bool KeyValueStore::openMemory() {
    return sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
}

// The copy passes the same checks as a file, minus the journal settings. If it cannot be made or
// used, the session starts with an empty table. If even that fails, db_ stays null: lookups then
// find just what is in pending_, and flushes fail.
void KeyValueStore::openMemoryCopyOf(const std::string& path) {
    savesToFile_ = false;
    if (exists(path)) {
        if (openMemory() && copyInto(db_, path)) {
            auto problem = checkAndPrepare(false);
            if (!problem) return;
            logLine("store " + path + ": the copy read from it is unusable (" + problem->what +
                    "); this session starts empty");
        } else {
            logLine("store " + path + ": nothing of it could be read; this session starts empty");
        }
        // The half-filled database is closed first, as openMemory() puts a new handle into db_ and
        // the old one would be lost.
        closeHandle();
    }
    if (openMemory() && !prepareSchemaAndStatements(false)) return;
    logLine("cannot open even an in-memory store: " +
            std::string(db_ ? sqlite3_errmsg(db_) : "out of memory"));
    closeHandle();
}

// Tries the ways that apply, in order, until one copies the whole database into `memory`; false
// when none did. What applies depends on whether a log or journal beside the file holds content.
bool KeyValueStore::copyInto(sqlite3* memory, const std::string& path) {
    const bool logged = hasContent(path + "-wal") || hasContent(path + "-journal");
    // With immutable=1 SQLite takes the file as unchanging, so it skips locking and does not look
    // at the log.
    const std::string alone = "file:" + uriPath(path) + "?immutable=1";
    struct Way {
        bool applies;
        std::string name;
        int flags;
        bool indexInMemory;
        const char* note;
    };
    // Each way writes nothing beside the file, in the order tried.
    const Way ways[] = {
        // Everything is in the file itself: read it without locks.
        {!logged, alone, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false, ""},
        // With the log, through the index SQLite already keeps beside it.
        {logged && exists(path + "-shm"), path, SQLITE_OPEN_READONLY, false, ""},
        // With the log and the index in memory; this needs the file to open
        // for writing, though nothing is written.
        {logged, path, SQLITE_OPEN_READWRITE, true, ""},
        {logged, alone, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false,
         "; the latest changes, still in its log, wait for the next launch"},
    };
    for (const Way& way : ways) {
        if (!way.applies) continue;
        sqlite3* source = nullptr;
        bool done = false;
        if (sqlite3_open_v2(way.name.c_str(), &source, way.flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(source, busyTimeoutMs_);
            // Exclusive locking, set before the first read, makes SQLite keep the log's index in
            // its own memory instead of a "-shm" file. The other setting stops the close below
            // from folding the log into the file.
            if (way.indexInMemory) {
                sqlite3_db_config(source, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                sqlite3_exec(source, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
            }
            if (sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main")) {
                // A page count of -1 copies everything in one step. Finishing is required after a
                // failed step too; it releases the backup and rolls back a partial copy, so the
                // next way can start over.
                done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
                sqlite3_backup_finish(backup);
            }
        }
        // A failed open can still return a handle, so the close is outside the success branch;
        // closing null does nothing.
        sqlite3_close_v2(source);
        if (done) {
            logLine("store " + path + ": read into memory" + way.note);
            return true;
        }
    }
    return false;
}

bool KeyValueStore::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void KeyValueStore::abandonHandle() {
    // Closing would fold the log into the file and delete it: a file that
    // cannot be used keeps both as they are.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeHandle();
}

// The statements go before the connection: sqlite3_close_v2 keeps a connection alive in the
// background while statements on it remain.
void KeyValueStore::closeHandle() {
    select_.reset();
    upsert_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::close() {
    // flush() puts off its work while an action is open, so the depth is zero for this one call.
    // It is then restored because the open StoreAction objects will still count it down: from 2 to
    // 0 here, back to 2, and to 0 as they end.
    const int depth = std::exchange(actionDepth_, 0);
    const bool committed = flush();
    actionDepth_ = depth;
    if (!committed)
        logLine("store " + path_ + ": " + std::to_string(pending_.size()) +
                " changes could not be saved before closing");
    // Dropped even when the commit failed, or one store's changes would be written into the next
    // one opened.
    pending_.clear();
    faultTold_ = false;
    closeHandle();
    savesToFile_ = false;
}

// Gives nullopt when the key is unknown or no store is open. Pending values win over the table,
// which still holds the older ones.
std::optional<Value> KeyValueStore::lookup(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (!select_) return std::nullopt;
    sqlite3_stmt* s = select_.get();
    sqlite3_reset(s);
    // SQLITE_STATIC makes SQLite point at the caller's key without copying it, so the binding is
    // cleared before returning.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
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

// The getters do not convert: a key holding the text "12" gives `absent` here, not 12. The same
// goes for a type mismatch in getString() and getBool().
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

// Like the other setters, this touches memory alone until a flush. Setting a key again replaces
// its pending value and type, so a batch has one row per key.
void KeyValueStore::setInt(const std::string& key, int value) {
    pending_[key] = Value(value);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    pending_[key] = Value(value);
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    pending_[key] = Value(value);
}

// On false the transaction may still be open: flush() reads the error first and then rolls back.
// BEGIN IMMEDIATE claims the write lock up front, so a competing writer shows up here, not halfway
// through the batch.
bool KeyValueStore::commitPending() {
    if (!upsert_ || !exec("BEGIN IMMEDIATE")) return false;
    sqlite3_stmt* s = upsert_.get();
    for (const auto& [key, value] : pending_) {
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 2, kindName(value), -1, SQLITE_STATIC);
        if (value.type() == Value::Type::String) {
            const std::string& text = value.asString();
            // The text goes out of scope before the step runs, so SQLite must take its own copy.
            // The key lives on in pending_ and needs none.
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int(s, 3, value.asInt());
        }
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) return false;
    }
    return exec("COMMIT");
}

// True also when there was nothing to do or an action postponed the commit, and for a commit to a
// memory copy, so it does not prove that the data is on disk. On false the changes stay in
// pending_.
bool KeyValueStore::flush() {
    // Inside an action the commit waits for the action's end.
    if (pending_.empty() || actionDepth_ > 0) return true;
    if (commitPending()) {
        // Cleared before the listener runs, so values it sets begin a new batch.
        pending_.clear();
        if (faultTold_) logLine("store " + path_ + ": saving again");
        faultTold_ = false;
        if (commitListener_) commitListener_();
        return true;
    }
    // Code and message are saved before ROLLBACK replaces them.
    int code = db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN;
    std::string what = db_ ? sqlite3_errmsg(db_) : "not open";
    // Autocommit being on means that no transaction is open, either because BEGIN failed or
    // because SQLite has already rolled back.
    if (db_ && !sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    // One log line and one notice cover a run of failed flushes; the next success or close()
    // rearms them.
    if (!faultTold_) {
        faultTold_ = true;
        logLine("store " + path_ + ": cannot commit " + std::to_string(pending_.size()) +
                " changes (" + what + "); they are kept and tried again at the next flush");
        raise({StoreNotice::Kind::NotSavedYet, faultFor(code, path_)});
    }
    return false;
}

StoreAction::StoreAction(KeyValueStore& store) : store_(store) {
    ++store_.actionDepth_;
}

// Nested actions commit once: with two open, the inner end takes the depth from 2 to 1 and the
// outer one from 1 to 0, which flushes. A failed flush leaves the changes pending.
StoreAction::~StoreAction() {
    if (--store_.actionDepth_ == 0) store_.flush();
}

void KeyValueStore::setNoticeListener(std::function<void(const StoreNotice&)> listener) {
    listener_ = std::move(listener);
    if (!listener_) return;
    // The queue is emptied before delivery, so a later listener does not hear the same notices
    // again. An empty listener returns above and leaves new notices queuing.
    for (const StoreNotice& notice : std::exchange(notices_, {})) listener_(notice);
}

void KeyValueStore::raise(StoreNotice notice) {
    if (listener_)
        listener_(notice);
    else
        notices_.push_back(notice);
}

}  // namespace gv
