// The game's persistent key-value store: one SQLite file in the writable
// directory. Values are int (32-bit), text or bool; each key remembers its
// kind, and a key read as another kind, or never written, reads as the
// absent value given.
//
// Writes collect in a transaction opened by the first write after a flush;
// `flush` commits it. A process killed at any moment therefore keeps every
// flushed change and never a half-written one.
//
// A damaged file is never overwritten: it is renamed aside, a fresh store is
// started, and `takeRecoveryNotice` has a note for the player once.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gv {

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
    // Returns false when the store had to fall back to memory (nothing will
    // be kept); the store is usable either way.
    bool open(const std::string& dbPath);
    // Commits pending writes and closes.
    void close();
    bool isOpen() const { return db_ != nullptr; }

    int getInt(const std::string& key, int absent = 0) const;
    std::string getString(const std::string& key, const std::string& absent = "") const;
    bool getBool(const std::string& key, bool absent = false) const;
    // The stored value with its kind (Int, String or Bool); nullopt when the
    // key was never written.
    std::optional<Value> lookup(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);

    // Commits the writes made since the last flush.
    void flush();

    // A short note for the player after a damaged store was set aside;
    // given once.
    std::optional<std::string> takeRecoveryNotice();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    struct Problem {
        std::string what;
        bool locked = false;  // held by another process: unusable, not damaged
    };
    // Why the database at `path` is unusable, or nullopt once it is open and
    // ready.
    std::optional<Problem> openChecked(const std::string& path);
    std::optional<Problem> prepareSchemaAndStatements(bool isFile);
    Problem sqliteProblem() const;
    void closeHandle();
    void write(const std::string& key, const char* kind, const Value& value);
    bool exec(const char* sql);

    sqlite3* db_ = nullptr;
    Statement select_;
    Statement upsert_;
    bool inTransaction_ = false;
    std::string path_;
    std::optional<std::string> recoveryNotice_;
};

}  // namespace gv
