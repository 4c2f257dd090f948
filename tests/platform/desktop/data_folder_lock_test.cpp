#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "DataFolderLock.h"
#include "GameSession.h"
#include "PlayScript.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "support/FileFaults.h"

namespace glintvale::desktop {
namespace {

// Unique, as other builds may run these tests at the same time.
std::string freshFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer. The slash
    // added on return is needed because callers append the file name directly.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "glintvale-lock-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern + "/";
}

// A returning player's store in `folder`, named Sato.
void savePlayer(const std::string& folder) {
    gv::KeyValueStore saved;
    saved.open(folder + "glintvale.sqlite");
    saved.setInt("firstFlg", 1);
    saved.setInt("howtoIndexFlg", 1);
    saved.setString("nameLast", "Sato");
}

std::string savedName(const std::string& folder) {
    gv::KeyValueStore saved;
    EXPECT_TRUE(saved.open(folder + "glintvale.sqlite"));
    return saved.getString("nameLast");
}

SessionOptions headlessOn(const std::string& folder) {
    SessionOptions options;
    options.resourceDir = GV_TEST_RESOURCES;
    options.dataDir = folder;
    options.headless = true;
    return options;
}

TEST(DataFolderLock, OneGamePerFolderUntilItEnds) {
    std::string folder = freshFolder();
    {
        DataFolderLock first(folder);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        // Both locks live in one process, so the refusal has to work between two objects and not
        // just between two processes.
        DataFolderLock second(folder);
        EXPECT_EQ(second.state(), DataFolderLock::State::Elsewhere);
    }
    DataFolderLock again(folder);
    EXPECT_EQ(again.state(), DataFolderLock::State::Held);
    std::filesystem::remove_all(folder);
}

// The lock needs no writing: a lock file someone made read-only (mode 444
// in a writable folder) keeps a second game out all the same.
TEST(DataFolderLock, AReadOnlyLockFileStillLocks) {
    std::string folder = freshFolder();
    { DataFolderLock make(folder); }
    std::filesystem::permissions(folder + "glintvale.lock",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    {
        gv::testing::ObeyFilePermissions obey;
        DataFolderLock first(folder);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        DataFolderLock second(folder);
        EXPECT_EQ(second.state(), DataFolderLock::State::Elsewhere);
    }
    std::filesystem::remove_all(folder);
}

TEST(DataFolderLock, ASecondGameOnTheFolderPlaysACopyAndIsToldSo) {
    gv::setLogEcho(false);
    std::string folder = freshFolder();
    savePlayer(folder);
    DataFolderLock running(folder);  // the game in the first window
    {
        // The block ends the session before the store is read again, so anything written while
        // closing would show up as well.
        GameSession session(headlessOn(folder));
        PlayScript script(session);
        EXPECT_TRUE(
            script.runText("launch\n"
                           "expect screen CB_IndexScene\n"
                           "expect message common_store_unsaved_in_use\n"
                           "expect store nameLast Sato\n"
                           "set nameLast text Kato\n"
                           "expect store nameLast Kato\n",
                           "second.play"))
            << script.failure();
    }
    // The script saw Kato in the session's own copy, yet the folder's store must still say Sato.
    EXPECT_EQ(savedName(folder), "Sato") << "the second game wrote nothing";
    std::filesystem::remove_all(folder);
}

// A lock that cannot be taken at all (here a lock file that is a link to
// itself) cannot tell whether another game plays: this one plays a copy
// and says so, as a second game does.
TEST(DataFolderLock, AGameThatCannotTakeTheLockPlaysACopyAndIsToldSo) {
    gv::setLogEcho(false);
    std::string folder = freshFolder();
    savePlayer(folder);
    std::filesystem::create_symlink(folder + "glintvale.lock", folder + "glintvale.lock");
    {
        DataFolderLock lock(folder);
        EXPECT_EQ(lock.state(), DataFolderLock::State::Unknown);
        EXPECT_EQ(lock.fault(), gv::StoreFault::Failed);
    }
    {
        GameSession session(headlessOn(folder));
        PlayScript script(session);
        EXPECT_TRUE(
            script.runText("launch\n"
                           "expect screen CB_IndexScene\n"
                           "expect message common_store_unsaved_error\n"
                           "expect store nameLast Sato\n"
                           "set nameLast text Kato\n",
                           "unlocked.play"))
            << script.failure();
    }
    EXPECT_EQ(savedName(folder), "Sato") << "the game without the lock wrote nothing";
    std::filesystem::remove_all(folder);
}

TEST(DataFolderLock, FreshDataLeavesAFolderThatAnotherGameUses) {
    gv::setLogEcho(false);
    std::string folder = freshFolder();
    savePlayer(folder);
    DataFolderLock running(folder);
    SessionOptions options = headlessOn(folder);
    // Asks for the folder to be cleared, which the lock held by running must turn into a failed
    // launch.
    options.freshData = true;
    {
        GameSession session(options);
        PlayScript script(session);
        EXPECT_FALSE(script.runText("launch\n", "fresh.play"));
        EXPECT_EQ(script.failure(), "fresh.play:1: launch failed: --fresh-data cannot clear " +
                                        folder + ": another game uses it");
    }
    EXPECT_EQ(savedName(folder), "Sato");
    std::filesystem::remove_all(folder);
}

// A platform that knows the folder cannot keep the store (a browser whose
// other tab holds the profile, or whose storage is blocked) has the session
// play a copy with its reason, as the lock would.
struct Unavailable {
    gv::StoreFault why;
    const char* told;
};
class StoreUnavailable : public ::testing::TestWithParam<Unavailable> {};

TEST_P(StoreUnavailable, TheSessionPlaysACopyAndSaysWhy) {
    gv::setLogEcho(false);
    std::string folder = freshFolder();
    savePlayer(folder);
    SessionOptions options = headlessOn(folder);
    options.storeUnavailable = GetParam().why;
    {
        GameSession session(options);
        PlayScript script(session);
        EXPECT_TRUE(script.runText(std::string("launch\n"
                                               "expect screen CB_IndexScene\n"
                                               "expect message ") +
                                       GetParam().told +
                                       "\n"
                                       "expect store nameLast Sato\n"
                                       "set nameLast text Kato\n",
                                   "copy.play"))
            << script.failure();
    }
    EXPECT_EQ(savedName(folder), "Sato") << "the copy wrote nothing";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, StoreUnavailable,
    ::testing::Values(Unavailable{gv::StoreFault::InUse, "common_store_unsaved_in_use"},
                      Unavailable{gv::StoreFault::Failed, "common_store_unsaved_error"}));

// Another tab's store is never cleared, but blocked storage starts fresh
// when asked (there is nothing lasting to lose).
TEST(StoreUnavailable, FreshDataClearsOnlyWhatNoOtherGameUses) {
    gv::setLogEcho(false);
    std::string folder = freshFolder();
    savePlayer(folder);
    SessionOptions options = headlessOn(folder);
    options.freshData = true;
    options.storeUnavailable = gv::StoreFault::InUse;
    {
        GameSession session(options);
        PlayScript script(session);
        EXPECT_FALSE(script.runText("launch\n", "fresh.play"));
        EXPECT_EQ(script.failure(), "fresh.play:1: launch failed: --fresh-data cannot clear " +
                                        folder + ": another game uses it");
    }
    EXPECT_EQ(savedName(folder), "Sato");
    options.storeUnavailable = gv::StoreFault::Failed;
    {
        GameSession session(options);
        PlayScript script(session);
        EXPECT_TRUE(script.runText("launch\nexpect store nameLast\n", "fresh.play"))
            << script.failure();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace glintvale::desktop
