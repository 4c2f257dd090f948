/*
 * Runs KeyValueStore against a real SQLite file in a temporary folder and checks what a later open
 * finds there. The tests cover typed reads and writes, what a flush, a close, an action or a kill
 * leaves in the file, and what happens when the file is damaged or cannot be opened. The fixture
 * freezes the clock so that the names of set-aside files can be predicted, and gathers the store's
 * notices in one shared vector. A notice raised while no listener is set waits for one, so several
 * tests open first and listen afterwards.
 */
#include "io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "core/Clock.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "support/TempDir.h"

namespace {

using gv::KeyValueStore;
using gv::StoreFault;
using gv::StoreNotice;
using gv::Value;
using gv::testing::loggedWith;
using gv::testing::readBytes;
using gv::testing::TempDir;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        // The scripted time is in microseconds: divided by 1,000,000 it gives the 1700000000
        // seconds that asideName() expects in the file name.
        gv::Clock::useScripted(1'700'000'000'000'000);
        path = dir.path() + "glintvale.sqlite";
    }
    void TearDown() override {
        gv::Clock::useSystem();
        gv::setLogEcho(true);
    }
    // The notices `store` gives from now on.
    std::vector<StoreNotice>& listen(KeyValueStore& store) {
        // The lambda holds `this`, so the store must not outlive the fixture; the stores here are
        // locals of the test bodies and are gone before it. A notice still waiting from an earlier
        // open() arrives as well.
        store.setNoticeListener([this](const StoreNotice& n) { notices.push_back(n); });
        return notices;
    }
    // The first file set aside in a given second has no counter and later ones do: asideName(2)
    // ends in ".damaged-1700000000-2".
    std::string asideName(int n = 1) const {
        std::string base = path + ".damaged-1700000000";
        return n == 1 ? base : base + "-" + std::to_string(n);
    }

    TempDir dir;
    std::string path;
    std::vector<StoreNotice> notices;
};

const StoreNotice kSetAside{StoreNotice::Kind::SetAside};

TEST_F(KeyValueStoreTest, EachKeyKeepsItsKind) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    // Both kinds of quote and a piece of SQL in one key: it comes back intact only if the key
    // never becomes part of the statement's text.
    const std::string quoted = "it's\"; DROP TABLE kv; --";
    store.setInt("coins", 120);
    store.setInt("min", INT_MIN);
    store.setInt("max", INT_MAX);
    store.setString("name", "\u3072\u304b\u308a");
    store.setString("empty", "");
    // The explicit length 3 keeps the NUL byte and the "b" after it; a plain literal would end at
    // the NUL.
    store.setString(quoted, std::string("a\0b", 3));
    store.setBool("tutorialDone", true);
    store.setBool("muted", false);

    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_EQ(store.getInt("min"), INT_MIN);
    EXPECT_EQ(store.getInt("max"), INT_MAX);
    EXPECT_EQ(store.getString("name"), "\u3072\u304b\u308a");
    // The fallback differs from the stored value, so an empty string that was written can be told
    // from a key that is absent. The `true` passed for "muted" below does the same for a stored
    // false.
    EXPECT_EQ(store.getString("empty", "absent"), "");
    EXPECT_EQ(store.getString(quoted), std::string("a\0b", 3));
    EXPECT_TRUE(store.getBool("tutorialDone"));
    EXPECT_FALSE(store.getBool("muted", true));
    EXPECT_EQ(store.lookup("coins"), Value(120));
    EXPECT_EQ(store.lookup("muted"), Value(false));
    EXPECT_EQ(store.lookup("name"), Value("\u3072\u304b\u308a"));
    EXPECT_EQ(store.lookup("never"), std::nullopt);

    // Never written, or read as another kind: the absent value.
    EXPECT_EQ(store.getInt("never", 7), 7);
    EXPECT_EQ(store.getString("never", "none"), "none");
    EXPECT_TRUE(store.getBool("never", true));
    EXPECT_EQ(store.getInt("name", -1), -1);
    EXPECT_EQ(store.getString("coins", "x"), "x");
    EXPECT_TRUE(store.getBool("coins", true));
    // A stored true converted to a number would be 1, so getting 5 back shows that kinds are not
    // converted into each other.
    EXPECT_EQ(store.getInt("tutorialDone", 5), 5);
    EXPECT_EQ(store.getString("tutorialDone", "x"), "x");

    // A write of another kind replaces the kind too.
    store.setString("coins", "many");
    EXPECT_EQ(store.getInt("coins", -1), -1);
    EXPECT_EQ(store.getString("coins"), "many");
}

TEST_F(KeyValueStoreTest, FlushedAndClosedWritesSurviveReopening) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("flushed", 1);
        store.flush();
        // No flush follows this write, so it reaches the file through close() alone.
        store.setInt("atClose", 2);
        store.close();
        EXPECT_FALSE(store.isOpen());
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("flushed"), 1);
    EXPECT_EQ(store.getInt("atClose"), 2);
    EXPECT_TRUE(store.savesToFile());
    EXPECT_TRUE(listen(store).empty());
}

TEST_F(KeyValueStoreTest, AKilledProcessKeepsFlushedWritesOnly) {
    // The body runs in a child process. SIGKILL cannot be caught, so no destructor runs and
    // close() is never reached; the parent then opens what the child left on disk.
    EXPECT_EXIT(
        {
            KeyValueStore store;
            store.open(path);
            store.setInt("kept", 1);
            store.setString("name", "Aoi");
            store.flush();
            store.setInt("kept", 99);
            store.setInt("lost", 2);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    // The 99 was written after the flush and died with the process, so the flushed 1 is still
    // there.
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_EQ(store.getString("name"), "Aoi");
    EXPECT_EQ(store.lookup("lost"), std::nullopt);
    EXPECT_TRUE(listen(store).empty());
}

TEST_F(KeyValueStoreTest, AnActionIsOneCommitHoweverManyFlushesItsStepsMake) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    int commits = 0;
    store.setCommitListener([&] { ++commits; });
    {
        gv::StoreAction action(store);
        store.setInt("coins", 500);
        EXPECT_TRUE(store.flush());
        {
            gv::StoreAction step(store);
            store.setInt("stage_1_2", 1);
            store.flush();
        }
        // The inner action has ended, but the outer one is still running, so neither its end nor
        // the two flushes has committed anything.
        EXPECT_TRUE(store.inAction());
        EXPECT_EQ(commits, 0);
        EXPECT_EQ(store.getInt("stage_1_2"), 1);  // reads see the action's writes
    }
    EXPECT_FALSE(store.inAction());
    // The single commit comes from the end of the outer action, whose scope has just closed.
    EXPECT_EQ(commits, 1);
    // Outside an action each flush is a commit again.
    store.setInt("coins", 400);
    store.flush();
    EXPECT_EQ(commits, 2);
}

TEST_F(KeyValueStoreTest, AKillInsideAnActionKeepsNoneOfIt) {
    EXPECT_EXIT(
        {
            KeyValueStore store;
            store.open(path);
            store.setInt("coins", 2000);
            store.flush();
            gv::StoreAction action(store);
            store.setInt("coins", 500);
            store.flush();  // the payment, as the header makes it
            store.setInt("stage_1_2", 1);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    // The payment was flushed too, but inside the action, so it was not yet committed; the 2000
    // flushed before the action began is what remains.
    EXPECT_EQ(store.getInt("coins"), 2000);
    EXPECT_EQ(store.lookup("stage_1_2"), std::nullopt);
}

TEST_F(KeyValueStoreTest, ClosingInsideAnActionStillSavesIt) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        // Declared after the store, the action is destroyed before it but after close(), so it
        // ends on a store that is already closed.
        gv::StoreAction action(store);
        store.setInt("coins", 7);
        store.close();
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("coins"), 7);
}

// A real store cut in half.
std::string truncatedStore(const std::string& scratch) {
    {
        KeyValueStore store;
        store.open(scratch);
        // At least 80,000 bytes of values, so that cutting the file in half takes away pages with
        // data while the header at its start stays whole.
        for (int i = 0; i < 2000; ++i)
            store.setString("key" + std::to_string(i), std::string(40, 'x'));
        // Closing comes before the read because the last connection to close moves SQLite's log
        // into the main file.
        store.close();
    }
    std::string bytes = readBytes(scratch);
    return bytes.substr(0, bytes.size() / 2);
}

// A valid SQLite database that is not ours.
std::string foreignDatabase(const std::string& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return readBytes(scratch);
}

TEST_F(KeyValueStoreTest, ADamagedFileIsKeptAsideWithItsSideFilesAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases differ in how far the file resembles a store: no SQLite header at all, the 16-byte
    // header string followed by junk, a real store with its second half gone, and a sound database
    // without the store's table.
    for (const Case& c :
         {Case{"garbage", "this is not a database, just some text\n"},
          Case{"header and junk", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
          Case{"truncated", truncatedStore(dir.path() + "scratch1")},
          Case{"foreign schema", foreignDatabase(dir.path() + "scratch2")}}) {
        SCOPED_TRACE(c.what);
        gv::clearLoggedLines();
        notices.clear();
        dir.write("glintvale.sqlite", c.bytes);
        // What a killed session left beside it belongs to it, not to the
        // fresh store.
        dir.write("glintvale.sqlite-wal", "log of the damaged file");
        dir.write("glintvale.sqlite-shm", "index of the damaged file");

        KeyValueStore store;
        listen(store);
        EXPECT_TRUE(store.open(path));
        EXPECT_TRUE(store.savesToFile());
        EXPECT_EQ(readBytes(asideName()), c.bytes) << "the damaged file is kept untouched";
        EXPECT_EQ(readBytes(asideName() + "-wal"), "log of the damaged file");
        EXPECT_TRUE(std::filesystem::exists(asideName() + "-shm"));
        EXPECT_TRUE(loggedWith({path + " ", asideName()}));
        EXPECT_EQ(notices, std::vector<StoreNotice>{kSetAside});

        // truncatedStore() wrote "key1", so a row carried over from the damaged file would show up
        // here.
        EXPECT_EQ(store.lookup("key1"), std::nullopt);
        store.setInt("fresh", 3);
        store.close();
        // Reopening finds the fresh store healthy, so the notice count below must stay at one.
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("fresh"), 3);
        EXPECT_EQ(notices, std::vector<StoreNotice>{kSetAside}) << "told once";
        store.close();

        // The clock stands still, so a leftover file would hold the name the next case expects and
        // push that case on to the "-2" name. The empty suffix stands for the database file
        // itself.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(asideName() + suffix);
        std::filesystem::remove(path);
    }
}

TEST_F(KeyValueStoreTest, ASecondDamagedFileDoesNotClobberTheFirst) {
    KeyValueStore store;
    dir.write("glintvale.sqlite", "first broken file");
    store.open(path);
    store.close();
    // Overwrites the fresh store that the first open() put at this path.
    dir.write("glintvale.sqlite", "second broken file");
    store.open(path);  // in the same second
    EXPECT_EQ(readBytes(asideName(1)), "first broken file");
    EXPECT_EQ(readBytes(asideName(2)), "second broken file");
    // Nobody listened during either open(), and the two set-aside files still give a single
    // waiting notice.
    EXPECT_EQ(listen(store), std::vector<StoreNotice>{kSetAside});
}

TEST_F(KeyValueStoreTest, FallsBackToMemoryWhenNoFileCanBeOpened) {
    // A regular file stands where a folder is needed, so nothing can be created below it, whatever
    // rights the test runs with.
    std::string blocked = dir.write("not-a-dir", "a file") + "/glintvale.sqlite";
    KeyValueStore store;
    // A false result means that the session will not be saved, not that the store is unusable: it
    // is open and keeps values in memory.
    EXPECT_FALSE(store.open(blocked));
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(loggedWith({blocked, "memory"}));
    const StoreNotice told{StoreNotice::Kind::MemoryOnly, StoreFault::ReadOnly};
    EXPECT_EQ(listen(store), std::vector<StoreNotice>{told});
    store.setInt("coins", 5);
    store.flush();
    EXPECT_EQ(store.getInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, DefaultPathIsInTheWritableDirectory) {
    gv::FileUtils::instance().setWritablePath(dir.path() + "data");
    EXPECT_EQ(KeyValueStore::defaultPath(), dir.path() + "data/glintvale.sqlite");
    // FileUtils is shared by the whole process, so the path set here must not reach later tests.
    gv::FileUtils::instance().reset();
}

}  // namespace
