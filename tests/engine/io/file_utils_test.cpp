/*
 * Checks how file names become full paths, how files are read and where the writable directory
 * lies, using real files in a temporary directory. FileUtils is one shared instance, so the
 * fixture resets it before and after each test, and a test sets its own search paths before it
 * looks anything up.
 */
#include "io/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"
#include "core/Log.h"

namespace {

using gv::FileUtils;
using gv::testing::TempDir;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.reset();
        files.setResourceRoot(root.path());
    }
    void TearDown() override { files.reset(); }

    FileUtils& files = FileUtils::instance();
    TempDir root;
};

TEST_F(FileUtilsTest, SearchPathsAreAskedInOrderThenTheRoot) {
    root.write("hd/both.png", "hd");
    root.write("both.png", "root");
    root.write("ja.lproj/title.png", "ja");
    root.write("en.lproj/title.png", "en");
    root.write("plain.plist", "root");
    // A folder with a file's name must not count as a match.
    std::filesystem::create_directories(root.path() + "hd/folder.png");
    // One path has a trailing slash and one has none; both must join to the name with a single
    // slash.
    files.setSearchPaths({"ja.lproj/", "hd"});
    files.addSearchPath("en.lproj");
    ASSERT_EQ(files.searchPaths().size(), 3u);

    struct Case {
        const char* name;
        std::string expected;
    };
    for (const Case& c : {Case{"both.png", root.path() + "hd/both.png"},
                          Case{"title.png", root.path() + "ja.lproj/title.png"},
                          Case{"plain.plist", root.path() + "plain.plist"}, Case{"missing.png", ""},
                          Case{"folder.png", ""}, Case{"", ""}}) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsTheyAre) {
    std::string outside = root.write("elsewhere/x.txt", "x");
    files.setResourceRoot(root.path() + "res");
    files.setSearchPaths({"hd"});
    EXPECT_EQ(files.fullPathForFilename(outside), outside);
    EXPECT_EQ(files.fullPathForFilename(root.path() + "elsewhere/none.txt"), "");
}

TEST_F(FileUtilsTest, ReadFileGivesTheExactBytes) {
    // The explicit length keeps the zero byte; without it the string would end after "a".
    const std::string binary("a\0b\xff\r\n", 6);
    root.write("hd/blob.bin", binary);
    root.write("empty.txt", "");
    files.setSearchPaths({"hd"});
    EXPECT_EQ(files.readFile("blob.bin"), binary);
    // An empty file is an empty string, which callers can tell from the nullopt of a missing one.
    EXPECT_EQ(files.readFile("empty.txt"), std::string());
    EXPECT_EQ(files.readFile("missing.txt"), std::nullopt);
}

TEST_F(FileUtilsTest, WritablePathEndsInASlashAndExists) {
    files.setWritablePath(root.path() + "data/deeper");
    EXPECT_EQ(files.writablePath(), root.path() + "data/deeper/");
    EXPECT_TRUE(std::filesystem::is_directory(files.writablePath()));
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgThenHome) {
    // setenv may invalidate what getenv returned, so the value is copied and the pointer serves
    // later just to tell whether the variable was set.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", (root.path() + "xdg").c_str(), 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), root.path() + "xdg/glintvale/");
    // Without this reset the instance could still hold a path chosen before the variable changed.
    files.reset();
    EXPECT_EQ(files.writablePath(), root.path() + "xdg/glintvale/");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() + "xdg/glintvale"));

    setenv("HOME", (root.path() + "home").c_str(), 1);
    setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(FileUtils::defaultWritablePath(), root.path() + "home/.local/share/glintvale/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileUtils::defaultWritablePath(), root.path() + "home/.local/share/glintvale/");

    // An unset variable is removed again, not set to an empty string. The checks above are
    // EXPECTs, which do not leave the test, so a failed one still gets here.
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
