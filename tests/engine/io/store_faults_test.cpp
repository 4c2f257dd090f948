// The store against a disk that cannot take its writes: the file stays where
// it is, the player keeps their game and is told once, and nothing waits for
// a fault that has passed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "core/Clock.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace {

using gv::KeyValueStore;
using gv::StoreFault;
using gv::StoreNotice;
using gv::testing::ObeyFilePermissions;
using gv::testing::readBytes;
using gv::testing::TempDir;
using gv::testing::TinyDisk;
namespace fs = std::filesystem;

std::vector<StoreNotice> noticesOf(KeyValueStore& store) {
    std::vector<StoreNotice> notices;
    store.setNoticeListener([&](const StoreNotice& n) { notices.push_back(n); });
    store.setNoticeListener(nullptr);
    return notices;
}

// A player's store: level 7 saved and closed, then (when `killed`) level 8
// and a name flushed by a session that was killed, so they are still in the
// log beside the file.
void playerStore(const std::string& path, bool killed) {
    {
        KeyValueStore store;
        store.open(path);
        store.setInt("level", 7);
        store.close();
    }
    if (!killed) return;
    pid_t child = fork();
    if (child == 0) {
        KeyValueStore store;
        store.open(path);
        store.setInt("level", 8);
        store.setString("name", "Aoi");
        store.flush();
        _exit(0);  // no close: the log stays as a kill leaves it
    }
    int status = 0;
    waitpid(child, &status, 0);
}

std::vector<std::string> fileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().string());
    return names;
}

class StoreFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        gv::Clock::useScripted(1'700'000'000'000'000);
    }
    void TearDown() override {
        gv::Clock::useSystem();
        gv::setLogEcho(false);
    }
};

struct Fault {
    const char* what;
    bool killed;          // the store was left by a killed session
    StoreFault expected;  // what the player is told
    int level;            // what the copy in memory holds
};

class StoreThatCannotBeWritten : public StoreFaultsTest,
                                 public ::testing::WithParamInterface<Fault> {};

TEST_P(StoreThatCannotBeWritten, StaysWhereItIsAndTheSessionRunsOnACopy) {
    const Fault& fault = GetParam();
    const std::string what = fault.what;
    TempDir temp;
    TinyDisk disk(256 * 1024);
    if (what == "full disk" && !disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    const std::string folder = what == "full disk" ? disk.path() : temp.path() + "data/";
    fs::create_directories(folder);
    const std::string path = folder + "glintvale.sqlite";
    playerStore(path, fault.killed);
    // Files in the folder that did not exist before and cannot be written:
    // they would block the sessions after this one.
    const auto before = fileNames(folder);
    const auto blocking = [&] {
        std::vector<std::string> found;
        for (const auto& name : fileNames(folder)) {
            auto perms = fs::status(name).permissions();
            bool existed = std::find(before.begin(), before.end(), name) != before.end();
            if (!existed && (perms & fs::perms::owner_write) == fs::perms::none)
                found.push_back(name);
        }
        return found;
    };
    const std::string bytes = readBytes(path);

    // The fault, and how it is undone.
    sqlite3* locker = nullptr;
    std::function<void()> undo;
    if (what == "read-only file") {
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        undo = [&] { fs::permissions(path, fs::perms::owner_write, fs::perm_options::add); };
    } else if (what == "read-only folder") {
        fs::permissions(folder,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        undo = [&] { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); };
    } else if (what == "full disk") {
        disk.fill();
        undo = [&] { disk.unfill(); };
    } else if (what == "locked by another connection") {
        sqlite3_open(path.c_str(), &locker);
        ASSERT_EQ(sqlite3_exec(locker,
                               "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE; "
                               "INSERT INTO kv VALUES ('locker', 'int', 1); COMMIT",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        undo = [&] { sqlite3_close(locker); };
    }

    {
        ObeyFilePermissions obey;
        KeyValueStore store;
        store.setBusyTimeout(50);
        EXPECT_FALSE(store.open(path));
        EXPECT_FALSE(store.savesToFile());
        // A returning player keeps their game, not a first launch.
        EXPECT_EQ(store.getInt("level"), fault.level);
        EXPECT_EQ(store.getString("name"), fault.killed ? "Aoi" : "");
        const StoreNotice told{StoreNotice::Kind::MemoryOnly, fault.expected};
        EXPECT_EQ(noticesOf(store), std::vector<StoreNotice>{told});
        // The session plays on in memory.
        store.setInt("level", 9);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.getInt("level"), 9);
        store.close();
    }
    EXPECT_EQ(readBytes(path), bytes) << "the file is left as it was";
    EXPECT_EQ(blocking(), std::vector<std::string>{});
    for (const auto& name : fileNames(folder))
        EXPECT_EQ(name.find(".damaged"), std::string::npos) << "nothing is set aside";

    // Once the fault is gone, the next launch saves again, from where the
    // file was.
    undo();
    KeyValueStore store;
    EXPECT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("level"), fault.killed ? 8 : 7);
    store.setInt("level", 10);
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("level"), 10);
    EXPECT_TRUE(noticesOf(store).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreThatCannotBeWritten,
    ::testing::Values(Fault{"read-only file", false, StoreFault::ReadOnly, 7},
                      Fault{"read-only file", true, StoreFault::ReadOnly, 8},
                      Fault{"read-only folder", false, StoreFault::ReadOnly, 7},
                      Fault{"full disk", false, StoreFault::DiskFull, 7},
                      Fault{"locked by another connection", false, StoreFault::InUse, 7}),
    [](const auto& info) {
        std::string name = info.param.what;
        if (info.param.killed) name += " after a kill";
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(StoreFaultsTest, ACommitThatFailsIsKeptAndTriedAgainAtTheNextFlush) {
    TinyDisk disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    const std::string path = disk.path() + "glintvale.sqlite";
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("level", 1);
    ASSERT_TRUE(store.flush());

    disk.fill();
    store.setInt("level", 2);
    store.setString("diary", std::string(64 * 1024, 'd'));  // more than the log has room for
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("level"), 2) << "the game reads what it wrote";
    store.setInt("exp", 5);
    EXPECT_FALSE(store.flush());
    const StoreNotice told{StoreNotice::Kind::NotSavedYet, StoreFault::DiskFull};
    EXPECT_EQ(noticesOf(store), std::vector<StoreNotice>{told}) << "told once";

    disk.unfill();
    EXPECT_TRUE(store.flush());
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("level"), 2);
    EXPECT_EQ(store.getString("diary").size(), 64u * 1024);
    EXPECT_EQ(store.getInt("exp"), 5);
}

// SQLite's own file system with one write to a log, once armed, answered as
// a full disk would: the row whose pages needed it fails with SQLITE_FULL.
class FailingWrite {
public:
    FailingWrite() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "glintvale-failing-write";
        vfs_.pNext = nullptr;
        vfs_.xOpen = &FailingWrite::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingWrite() { sqlite3_vfs_unregister(&vfs_); }
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

    void arm() { armed_ = true; }
    bool armed() const { return armed_; }

private:
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        int rc = real_->xOpen(real_, name, file, flags, outFlags);
        if (rc != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_WAL)) return rc;
        // The log keeps the real methods but for the write.
        if (!methods_.xWrite) {
            realMethods_ = file->pMethods;
            methods_ = *file->pMethods;
            methods_.xWrite = &FailingWrite::write;
        }
        if (file->pMethods == realMethods_) file->pMethods = &methods_;
        return rc;
    }
    static int write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
        if (std::exchange(armed_, false)) return SQLITE_FULL;
        return realMethods_->xWrite(file, data, bytes, offset);
    }

    sqlite3_vfs vfs_{};
    static inline sqlite3_vfs* real_ = nullptr;
    static inline const sqlite3_io_methods* realMethods_ = nullptr;
    static inline sqlite3_io_methods methods_{};
    static inline bool armed_ = false;
};

TEST_F(StoreFaultsTest, ARowThatFailsInsideAFlushLeavesNoneOfTheFlushInTheFile) {
    // More than SQLite's page cache holds, so the flush writes to the log
    // while its rows go in, and the armed write fails in the middle of them.
    // SQLite then ends the transaction: the rows after the failed one must
    // not go on into the file one by one.
    TempDir temp;
    const std::string path = temp.path() + "glintvale.sqlite";
    FailingWrite failing;
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("level", 1);
    ASSERT_TRUE(store.flush());
    constexpr int kRows = 24;
    const auto key = [](int row) { return "page" + std::to_string(row); };
    for (int row = 0; row < kRows; ++row) store.setString(key(row), std::string(200 * 1024, 'p'));
    store.setInt("level", 2);
    failing.arm();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(failing.armed()) << "the flush never wrote to the file";
    const StoreNotice told{StoreNotice::Kind::NotSavedYet, StoreFault::DiskFull};
    EXPECT_EQ(noticesOf(store), std::vector<StoreNotice>{told});

    // What a kill now would leave: the file as it was before the flush.
    {
        KeyValueStore afterKill;
        ASSERT_TRUE(afterKill.open(path));
        EXPECT_EQ(afterKill.getInt("level"), 1);
        int rowsInFile = 0;
        for (int row = 0; row < kRows; ++row) rowsInFile += afterKill.lookup(key(row)) ? 1 : 0;
        EXPECT_EQ(rowsInFile, 0);
    }

    // The writes were kept: the next flush saves all of them.
    EXPECT_EQ(store.getInt("level"), 2);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(noticesOf(store).empty());

    // A fault after the store saved again is a new one: the player hears of
    // it too.
    for (int row = 0; row < kRows; ++row) store.setString(key(row), std::string(200 * 1024, 'q'));
    failing.arm();
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(noticesOf(store), std::vector<StoreNotice>{told}) << "the second fault is told";
    EXPECT_TRUE(store.flush());
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("level"), 2);
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(store.getString(key(row)), std::string(200 * 1024, 'q')) << key(row);
}

TEST_F(StoreFaultsTest, ARowRefusedInsideAFlushLeavesTheFileFreeForOthers) {
    // A row SQLite refuses without ending the transaction (here a trigger
    // in the file refuses one key): the failed flush must not keep the
    // transaction, and the file's write lock with it, open.
    TempDir temp;
    const std::string path = temp.path() + "glintvale.sqlite";
    playerStore(path, false);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("level", 8);
    store.setInt("refused", 1);
    EXPECT_FALSE(store.flush());
    sqlite3_busy_timeout(other, 50);
    EXPECT_EQ(
        sqlite3_exec(other, "INSERT INTO kv VALUES ('other', 'int', 1)", nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
    store.close();
}

TEST_F(StoreFaultsTest, ReadOnlySideFilesLeftBesideAWritableFileAreMadeWritable) {
    TempDir temp;
    const std::string path = temp.path() + "glintvale.sqlite";
    playerStore(path, false);
    // What an earlier session on the read-only file left behind.
    for (const char* suffix : {"-wal", "-shm"}) {
        temp.write(std::string("glintvale.sqlite") + suffix, "");
        fs::permissions(path + suffix, fs::perms::owner_read | fs::perms::group_read);
    }
    ObeyFilePermissions obey;
    KeyValueStore store;
    EXPECT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("level"), 7);
    store.setInt("level", 8);
    EXPECT_TRUE(store.flush());
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("level"), 8);
    EXPECT_TRUE(noticesOf(store).empty());
}

}  // namespace
