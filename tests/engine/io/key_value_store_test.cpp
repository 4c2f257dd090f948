#include "io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "support/TempDir.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace {

using gv::KeyValueStore;
using gv::Value;
using gv::testing::loggedWith;
using gv::testing::readBytes;
using gv::testing::TempDir;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        gv::Clock::useScripted(1'700'000'000'000'000);
        path = dir.path() + "glintvale.sqlite";
    }
    void TearDown() override {
        gv::Clock::useSystem();
        gv::setLogEcho(true);
    }
    std::string asideName(int n = 1) const {
        std::string base = path + ".damaged-1700000000";
        return n == 1 ? base : base + "-" + std::to_string(n);
    }

    TempDir dir;
    std::string path;
};

TEST_F(KeyValueStoreTest, EachKeyKeepsItsKind) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    const std::string quoted = "it's\"; DROP TABLE kv; --";
    store.setInt("coins", 120);
    store.setInt("min", INT_MIN);
    store.setInt("max", INT_MAX);
    store.setString("name", "\u3072\u304b\u308a");
    store.setString("empty", "");
    store.setString(quoted, std::string("a\0b", 3));
    store.setBool("tutorialDone", true);
    store.setBool("muted", false);

    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_EQ(store.getInt("min"), INT_MIN);
    EXPECT_EQ(store.getInt("max"), INT_MAX);
    EXPECT_EQ(store.getString("name"), "\u3072\u304b\u308a");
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
        store.setInt("atClose", 2);
        store.close();
        EXPECT_FALSE(store.isOpen());
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("flushed"), 1);
    EXPECT_EQ(store.getInt("atClose"), 2);
    EXPECT_EQ(store.takeRecoveryNotice(), std::nullopt);
}

TEST_F(KeyValueStoreTest, AKilledProcessKeepsFlushedWritesOnly) {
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
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_EQ(store.getString("name"), "Aoi");
    EXPECT_EQ(store.lookup("lost"), std::nullopt);
    EXPECT_EQ(store.takeRecoveryNotice(), std::nullopt);
}

// A real store cut in half.
std::string truncatedStore(const std::string& scratch) {
    {
        KeyValueStore store;
        store.open(scratch);
        for (int i = 0; i < 2000; ++i)
            store.setString("key" + std::to_string(i), std::string(40, 'x'));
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

TEST_F(KeyValueStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"garbage", "this is not a database, just some text\n"},
          Case{"header and junk", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
          Case{"truncated", truncatedStore(dir.path() + "scratch1")},
          Case{"foreign schema", foreignDatabase(dir.path() + "scratch2")}}) {
        SCOPED_TRACE(c.what);
        gv::clearLoggedLines();
        dir.write("glintvale.sqlite", c.bytes);

        KeyValueStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(readBytes(asideName()), c.bytes) << "the damaged file is kept untouched";
        EXPECT_TRUE(loggedWith({path + " ", asideName()}));
        auto notice = store.takeRecoveryNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_FALSE(notice->empty());
        EXPECT_EQ(store.takeRecoveryNotice(), std::nullopt) << "told once";

        EXPECT_EQ(store.lookup("key1"), std::nullopt);
        store.setInt("fresh", 3);
        store.close();
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("fresh"), 3);
        EXPECT_EQ(store.takeRecoveryNotice(), std::nullopt);
        store.close();

        std::filesystem::remove(path);
        std::filesystem::remove(asideName());
    }
}

TEST_F(KeyValueStoreTest, ASecondDamagedFileDoesNotClobberTheFirst) {
    KeyValueStore store;
    dir.write("glintvale.sqlite", "first broken file");
    store.open(path);
    store.close();
    dir.write("glintvale.sqlite", "second broken file");
    store.open(path);  // in the same second
    EXPECT_EQ(readBytes(asideName(1)), "first broken file");
    EXPECT_EQ(readBytes(asideName(2)), "second broken file");
    EXPECT_TRUE(store.takeRecoveryNotice().has_value());
}

TEST_F(KeyValueStoreTest, FallsBackToMemoryWhenNoFileCanBeOpened) {
    std::string blocked = dir.write("not-a-dir", "a file") + "/glintvale.sqlite";
    KeyValueStore store;
    EXPECT_FALSE(store.open(blocked));
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(loggedWith({blocked, "memory"}));
    store.setInt("coins", 5);
    store.flush();
    EXPECT_EQ(store.getInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, DefaultPathIsInTheWritableDirectory) {
    gv::FileUtils::instance().setWritablePath(dir.path() + "data");
    EXPECT_EQ(KeyValueStore::defaultPath(), dir.path() + "data/glintvale.sqlite");
    gv::FileUtils::instance().reset();
}

}  // namespace
