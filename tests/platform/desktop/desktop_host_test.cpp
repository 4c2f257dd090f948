#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DesktopHost.h"
#include "GameSession.h"
#include "PlayScript.h"
#include "core/Log.h"

namespace glintvale::desktop {
namespace {

std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("glintvale-desktop-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(DesktopHost, LogsEveryCommandWithItsTimeAndKeepsThem) {
    auto dir = freshDir("log");
    DesktopHost host((dir / "host.log").string(), true);
    host.handle("initAd", "command");
    host.handle("gaView@index", "command");
    EXPECT_EQ(host.commands(), (std::vector<std::string>{"initAd", "gaView@index"}));
    std::ifstream log(dir / "host.log");
    std::string first, second;
    std::getline(log, first);
    std::getline(log, second);
    // "YYYY-MM-DD HH:MM:SS kind command"
    EXPECT_EQ(first.substr(19), " command initAd");
    EXPECT_EQ(second.substr(19), " command gaView@index");
    std::filesystem::remove_all(dir);
}

struct UrlCase {
    const char* name;
    const char* url;
    bool opened;
};

class DesktopHostUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DesktopHostUrls, OnlyWebPagesReachTheOpener) {
    gv::setLogEcho(false);
    // ctest runs every case in its own process at once: one folder each.
    auto dir = freshDir(
        "url-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    DesktopHost host((dir / "host.log").string(), true);
    host.handle(std::string("url@") + GetParam().url, "command");
    EXPECT_EQ(host.openedPages().size(), GetParam().opened ? 1u : 0u) << GetParam().url;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Urls, DesktopHostUrls,
                         ::testing::Values(UrlCase{"https", "https://example.org/glintvale", true},
                                           UrlCase{"http", "http://example.org/", true},
                                           UrlCase{"option", "--help", false},
                                           UrlCase{"file", "file:///etc/passwd", false},
                                           UrlCase{"space", "https://example.org/a b", false},
                                           UrlCase{"empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayScript, AFailureNamesTheLineAndWhatWasFound) {
    gv::setLogEcho(false);
    auto dir = freshDir("script");
    SessionOptions options;
    options.resourceDir = GV_TEST_RESOURCES;
    options.dataDir = dir.string();
    options.headless = true;
    options.freshData = true;
    GameSession session(options);
    PlayScript script(session);
    EXPECT_FALSE(
        script.runText("# comment\nset startTime int 5\nexpect store startTime 6\n", "t.play"));
    EXPECT_EQ(script.failure(), "t.play:3: expected store startTime 6, found \"5\"");
    EXPECT_FALSE(script.runText("launch\n", "u.play") && script.runText("wobble\n", "u.play"));
    EXPECT_EQ(script.failure(), "u.play:1: unknown command \"wobble\"");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glintvale::desktop
