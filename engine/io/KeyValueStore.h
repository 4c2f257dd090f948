// The game's persistent key-value store: one SQLite file in the writable
// directory. Values are int (32-bit), text or bool; each key remembers its
// kind, and a key read as another kind, or never written, reads as the
// absent value given.
//
// Writes collect in memory (reads see them at once); `flush` commits them in
// one transaction. A process killed at any moment therefore keeps every
// flushed change and never a half-written one. A commit that fails (a full
// disk, say) keeps its writes and is tried again at the next flush.
//
// One player action (a purchase: its payment, what it gives, its flags) is
// one commit however many flushes its steps make: see StoreAction.
//
// Two kinds of trouble at open are told apart:
//  - the file itself is damaged (SQLite finds it corrupt or not a database,
//    the integrity check fails, or it is not our schema): it is renamed
//    aside with its side files and a fresh store starts;
//  - the file cannot be used now (disk full, read-only file or folder, an
//    I/O error, a lock held by another program): it stays where it is, and
//    the session runs on a copy in memory read from it; the next open tries
//    the file again.
// Either way the player gets a notice, once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gv {

// Why the store cannot keep progress in its file right now.
enum class StoreFault {
    DiskFull,
    ReadOnly,  // the file or its folder cannot be written
    InUse,     // another instance of the game, or another program, holds it
    Failed,    // any other I/O error
};

// What the player should be told about their save.
struct StoreNotice {
    enum class Kind {
        SetAside,     // the file was damaged: kept aside, a fresh store started
        MemoryOnly,   // this session runs on a copy in memory; nothing is saved
        NotSavedYet,  // a flush failed; its writes are kept and tried again
    };
    Kind kind;
    StoreFault fault = StoreFault::Failed;  // why, for MemoryOnly and NotSavedYet
    bool operator==(const StoreNotice&) const = default;
};

class KeyValueStore {
public:
    static KeyValueStore& shared();
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // "glintvale.sqlite" in FileUtils' writable directory.
    static std::string defaultPath();

    // Opens (creating if needed) the store at `dbPath`, closing any open one.
    // Returns false when the session runs on a copy in memory instead (see
    // above); the store is usable either way.
    bool open(const std::string& dbPath);
    // Runs the session on a copy in memory of the store at `dbPath`, read
    // without writing anything there; `why` goes to the player's notice.
    void openCopy(const std::string& dbPath, StoreFault why);
    // Commits pending writes (even inside an action) and closes.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Whether flushed writes reach the file (not only memory).
    bool savesToFile() const { return savesToFile_; }

    int getInt(const std::string& key, int absent = 0) const;
    std::string getString(const std::string& key, const std::string& absent = "") const;
    bool getBool(const std::string& key, bool absent = false) const;
    // The stored value with its kind (Int, String or Bool); nullopt when the
    // key was never written.
    std::optional<Value> lookup(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);

    // Commits the writes made since the last successful flush. False when
    // they could not be committed; they stay pending for the next flush.
    // Inside a StoreAction it commits nothing yet and says true.
    bool flush();

    // Receives every notice for the player: those raised before it was set
    // at once, later ones as they arise. A fault is told once until a commit
    // succeeds again.
    void setNoticeListener(std::function<void(const StoreNotice&)> listener);

    // How long a lock held by another connection is waited for (2 s).
    void setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

    // Called after every commit that reached the store (the kill test stops
    // the game right there).
    void setCommitListener(std::function<void()> listener) {
        commitListener_ = std::move(listener);
    }

    // A notice for the player that the platform raises about the file (its
    // lasting copy failed), told as the store's own are.
    void raise(StoreNotice notice);

    // Whether a StoreAction is open: flushes wait for its end.
    bool inAction() const { return actionDepth_ > 0; }

private:
    friend class StoreAction;

    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    struct Problem {
        std::string what;
        bool damaged = false;  // the file's own content is bad
        StoreFault fault = StoreFault::Failed;
    };
    // Why the database at `path` is unusable, or nullopt once it is open and
    // ready.
    std::optional<Problem> openFile(const std::string& path);
    // The integrity check, then the schema and statements.
    std::optional<Problem> checkAndPrepare(bool isFile);
    std::optional<Problem> prepareSchemaAndStatements(bool isFile);
    Problem sqliteProblem() const;
    bool openMemory();
    // A store in memory holding as much of `path` as can be read (maybe
    // nothing).
    void openMemoryCopyOf(const std::string& path);
    bool copyInto(sqlite3* memory, const std::string& path);
    void closeHandle();
    // Closes a file that could not be used, leaving it and its side files as
    // they are.
    void abandonHandle();
    bool commitPending();
    bool exec(const char* sql);

    sqlite3* db_ = nullptr;
    Statement select_;
    Statement upsert_;
    std::string path_;
    bool savesToFile_ = false;
    int busyTimeoutMs_ = 2000;
    // Writes since the last successful commit, by key.
    std::unordered_map<std::string, Value> pending_;
    bool faultTold_ = false;
    std::vector<StoreNotice> notices_;
    std::function<void(const StoreNotice&)> listener_;
    std::function<void()> commitListener_;
    int actionDepth_ = 0;
};

// One player action, from its first write to its last: every flush made
// while it is open (the header's own among them) only says a commit is due,
// and the outermost action commits everything once as it ends. A kill
// therefore keeps the whole action or none of it.
class StoreAction {
public:
    explicit StoreAction(KeyValueStore& store = KeyValueStore::shared());
    ~StoreAction();
    StoreAction(const StoreAction&) = delete;
    StoreAction& operator=(const StoreAction&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace gv
