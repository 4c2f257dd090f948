/*
 * Sends a headless DesktopHost the command strings of the game and checks what comes of them. A
 * command goes into handle() as a name and fields separated by "@"; its outcome is read back as
 * text from the effects' done() list, as answers passed to a callback, or as log lines.
 * Notifications additionally need poll() with a time, so the tests move time by the argument they
 * pass. Two groups step outside the headless host: some build DesktopEffects over
 * DesktopLiveEffects with an opener that fails, and the PlayScript tests drive a whole GameSession
 * and check the failure text.
 */
#include <gtest/gtest.h>

#include <thread>

#include <chrono>

#include <algorithm>

#include <filesystem>
#include <fstream>

#include "DesktopHost.h"
#include "DesktopLiveEffects.h"
#include "GameSession.h"
#include "HostTexts.h"
#include "PlayScript.h"
#include "Sharing.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "support/TempDir.h"

namespace glintvale::desktop {
namespace {

namespace fs = std::filesystem;

// A headless host over a fresh data folder, with a resource tree holding one
// icon picture; the address file comes from the game's resources.
class HostTest : public ::testing::Test {
protected:
    // The log, the file lookup and the clock are shared by the whole process, so they are set up
    // before the host is made. With the scripted clock a test can read the time after a command
    // and expect the host to have seen the same second.
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        gv::Clock::useScripted(gv::Clock::nowMicros());
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_TEST_RESOURCES);
        files.setSearchPaths({"hd"});
        dir_.write("Resources/hd/download/sns/sns_1.png", "icon");
        dir_.write("data/screenshot.jpg", "shot");
        host_ = std::make_unique<DesktopHost>(
            HostSetup{data().string(), dir_.path() + "Resources", nullptr, testing::gameTexts("en"),
                      [this](const std::string& answer) { answers_.push_back(answer); }});
    }
    // The host goes first, while answers_ still exists: its callback writes there, and as a later
    // member answers_ would be destroyed before host_. The file lookup and the clock are then put
    // back so that later tests do not inherit them.
    void TearDown() override {
        host_.reset();
        gv::FileUtils::instance().reset();
        gv::Clock::useSystem();
    }
    fs::path data() const { return dir_.path() + "data"; }
    const std::vector<std::string>& done() const { return host_->effects().done(); }

    // Declared first and so destroyed last, after whatever still uses files in it.
    gv::testing::TempDir dir_;
    std::unique_ptr<DesktopHost> host_;
    std::vector<std::string> answers_;  // what the player was told
};

TEST_F(HostTest, LogsEveryCommandWithItsTimeAndKeepsThem) {
    host_->handle("initAd", "command");
    host_->handle("gaView@index", "command");
    EXPECT_EQ(host_->commands(), (std::vector<std::string>{"initAd", "gaView@index"}));
    // Read while the host is still alive, so a line has to reach the file by the time handle()
    // returns, not when the host closes.
    std::ifstream log(data() / "host-commands.log");
    std::string first, second;
    std::getline(log, first);
    // The date and time take 10 + 1 + 8 = 19 characters, so substr(19) begins at the space before
    // the kind.
    std::getline(log, second);
    // "YYYY-MM-DD HH:MM:SS kind command"
    EXPECT_EQ(first.substr(19), " command initAd");
    EXPECT_EQ(second.substr(19), " command gaView@index");
}

struct DispatchCase {
    // Becomes the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    const char* command;            // "%DATA%" stands for the data folder
    // The complete list in order; empty means that the command must have no effect.
    std::vector<std::string> done;  // "%DATA%" and "%RES%" (the resource tree) likewise
};
// GoogleTest finds this by its name and argument type, and prints the command instead of the bytes
// of the struct when a case fails.
void PrintTo(const DispatchCase& c, std::ostream* out) {
    *out << c.command;
}

class HostDispatch : public HostTest, public ::testing::WithParamInterface<DispatchCase> {
protected:
    // Uses canonical paths because the effects name files that way, which matters where the
    // temporary folder is reached through a link. canonical() throws for a missing path, so both
    // folders must exist already, as SetUp sees to.
    std::string expand(std::string text) const {
        for (auto [mark, path] :
             {std::pair{std::string("%DATA%"), fs::canonical(data())},
              std::pair{std::string("%RES%"), fs::canonical(dir_.path() + "Resources")}}) {
            // Searches from the start after each replacement, which ends because the path put in
            // does not contain the mark itself.
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, mark.size(), path.string());
        }
        return text;
    }
};

TEST_P(HostDispatch, EachCommandDoesItsDesktopEquivalent) {
    host_->handle(expand(GetParam().command), "command");
    std::vector<std::string> expected;
    for (const auto& d : GetParam().done) expected.push_back(expand(d));
    EXPECT_EQ(done(), expected);
}

const std::string kFaq = "open https://glintvale.example/faq";
const std::string kMail =
    "open mailto:support@glintvale.example?subject=Glintvale%20Support%3A&body=%20";

// "twitter@Hi @ all@@NORMAL@" shows that a text may contain "@": the text is "Hi @ all", followed
// by an empty picture and the kind. A picture outside the data folder is dropped while the text is
// still shared; "%DATA%/../data/../secret.jpg" resolves to a neighbour of that folder. A url opens
// if it is a single https address. For savePhoto the path is relative to the resources, so
// climbing out or an absolute path saves nothing. In fandq a refused page does not hold back the
// mail.
INSTANTIATE_TEST_SUITE_P(
    Commands, HostDispatch,
    ::testing::Values(
        DispatchCase{"tweet",
                     "twitter@Hi @ all@@NORMAL@",
                     {"open https://twitter.com/intent/tweet?text=Hi%20%40%20all"}},
        DispatchCase{"tweetPictureOutside",
                     "twitter@Hi@/etc/passwd@PHOTO@",
                     {"open https://twitter.com/intent/tweet?text=Hi"}},
        DispatchCase{"tweetPictureParent",
                     "twitter@Hi@%DATA%/../data/../secret.jpg@PHOTO@",
                     {"open https://twitter.com/intent/tweet?text=Hi"}},
        DispatchCase{"tweetMalformed", "twitter@Hi", {}},
        DispatchCase{"facebook",
                     "facebook@Hi@@https://glintvale.example/",
                     {"open https://www.facebook.com/sharer/sharer.php?"
                      "u=https%3A%2F%2Fglintvale.example%2F&quote=Hi"}},
        DispatchCase{
            "line",
            "line@こんにちは",
            {"open https://line.me/R/share?text=%E3%81%93%E3%82%93%E3%81%AB%E3%81%A1%E3%81%AF"}},
        DispatchCase{
            "url", "url@https://glintvale.example/games", {"open https://glintvale.example/games"}},
        DispatchCase{"urlHttp", "url@http://glintvale.example/", {}},
        DispatchCase{"urlOption", "url@--help", {}},
        DispatchCase{"urlFile", "url@file:///etc/passwd", {}},
        DispatchCase{"urlScript", "url@javascript:alert(1)", {}},
        DispatchCase{"urlTwo", "url@https://a.example/ https://b.example/", {}},
        DispatchCase{"urlEmpty", "url@", {}},
        DispatchCase{"savePhoto",
                     "savePhoto@download/sns/sns_1.png",
                     {"save %RES%/hd/download/sns/sns_1.png as sns_1.png"}},
        DispatchCase{"savePhotoParent", "savePhoto@../../data/screenshot.jpg", {}},
        DispatchCase{"savePhotoAbsolute", "savePhoto@%DATA%/screenshot.jpg", {}},
        DispatchCase{"savePhotoEmpty", "savePhoto@", {}},
        DispatchCase{
            "support", "fandq@https://glintvale.example/faq@Glintvale Support:@ ", {kFaq, kMail}},
        DispatchCase{"supportBadPage", "fandq@javascript:alert(1)@Glintvale Support:@ ", {kMail}},
        DispatchCase{"supportMalformed", "fandq@https://glintvale.example/faq", {}},
        DispatchCase{"advertising", "admobAd@1", {}}, DispatchCase{"offerWall", "reword1Ad", {}},
        DispatchCase{"analytics", "gaView@setting/ranking", {}},
        DispatchCase{"unknown", "wobble@1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two effects in a fixed order: the picture is saved, then the page opens with the text alone,
// since the link carries no picture.
TEST_F(HostTest, ASharedScreenshotIsKeptUnderTheMomentItWasShared) {
    host_->handle("twitter@Hi@" + (data() / "screenshot.jpg").string() + "@PHOTO@", "command");
    ASSERT_EQ(done().size(), 2u);
    EXPECT_EQ(done()[0], "save " + fs::canonical(data() / "screenshot.jpg").string() + " as " +
                             sharedScreenshotName(gv::Clock::nowSeconds()));
    EXPECT_EQ(done()[1], "open https://twitter.com/intent/tweet?text=Hi");
}

TEST(SharedScreenshotName, IsTheLocalMoment) {
    // The name uses local time, so the zone is pinned to UTC, and tzset() makes the C library take
    // it up. 1768046400 is then 12:00:00 on 10 January 2026. The setting stays for the rest of the
    // process.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(sharedScreenshotName(1768046400), "glintvale-20260110-120000.jpg");
}

TEST_F(HostTest, CreditingCommandsWriteNothing) {
    for (const char* command : {"checkReword1Point", "checkPoint", "checkContactPoint"})
        host_->handle(command, "command");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data()))
        files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before comparing.
    std::sort(files.begin(), files.end());
    // The log is written for any handled command and the screenshot comes from SetUp; a further
    // name would mean that a command had stored something.
    EXPECT_EQ(files, (std::vector<std::string>{"host-commands.log", "screenshot.jpg"}));
    EXPECT_TRUE(done().empty());
}

// There is no offer wall on a desktop: a command a player's button sends for
// one is answered with why; the commands nobody presses for are not.
TEST_F(HostTest, OfferCommandsAreAnsweredWithWhyTheyCannotWorkHere) {
    const struct {
        const char* command;
        std::vector<std::string> answers;
    } cases[] = {
        {"cpi2Ad", {"host_answer_no_offers"}},
        {"cpi3Ad", {"host_answer_no_offers"}},
        {"reword1Ad", {"host_answer_no_offers"}},
        {"checkReword1Point", {"host_answer_no_offer_stones"}},
        {"checkPoint", {"host_answer_no_offer_stones"}},
        {"checkContactPoint", {"host_answer_no_offer_stones"}},
        {"initAd", {}},
        {"admobAd@1", {}},
        {"icon1Ad@0", {}},
        {"gaView@stoneshop", {}},
        {"url@https://glintvale.example/games", {}},  // headless: opened, as far as it knows
    };
    for (const auto& c : cases) {
        // Emptied for each case, so an answer is counted against the command that caused it.
        answers_.clear();
        host_->handle(c.command, "command");
        EXPECT_EQ(answers_, c.answers) << c.command;
    }
}

// A desktop whose browser cannot be started: the page, or the share with the
// place its picture was kept.
class NoBrowserTest : public HostTest {
protected:
    // No file exists at the opener's path, so starting it fails at once. These effects are
    // separate from those of host_, but report into the same answers_, which the base class has
    // already constructed here.
    NoBrowserTest()
        : effects_(std::make_shared<DesktopLiveEffects>(dir_.path() + "Pictures", "icon.png",
                                                        dir_.path() + "no-such-opener"),
                   [this](const std::string& answer) { answers_.push_back(answer); }) {}
    DesktopEffects effects_;
};

// xdg-open that starts and finds no browser exits with 3 (or 4): the player
// hears of it on a later poll, as if it had not started.
TEST_F(HostTest, AnOpenerThatFindsNoBrowserIsAnsweredOnALaterPoll) {
    dir_.write("opener", "#!/bin/sh\nexit 3\n");
    // A freshly written file is not executable; without this the opener would fail to start, which
    // is the other case, tested below.
    fs::permissions(dir_.path() + "opener", fs::perms::owner_all);
    DesktopEffects effects(std::make_shared<DesktopLiveEffects>(dir_.path() + "Pictures",
                                                                "icon.png", dir_.path() + "opener"),
                           [this](const std::string& answer) { answers_.push_back(answer); });
    // True means just that the opener started. Its exit status is not known yet, so no answer can
    // be expected from this call.
    EXPECT_TRUE(effects.open("https://glintvale.example/"));
    // The opener runs and is reaped on its own: wait for it, generously.
    for (int tries = 0; tries < 3000 && answers_.empty(); ++tries) {
        // The answer is delivered from here, on the calling thread. The loop stops at the first
        // one and gives up after 3000 rounds of 10 ms, about 30 seconds.
        effects.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(answers_, (std::vector<std::string>{"host_answer_page_failed"}));
    const auto& lines = gv::loggedLines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               // The player's answer is general; the exit status, 3 from the
                               // script above, is kept for the log.
                               return line.find("no way to open the page (exit status 3)") !=
                                      std::string::npos;
                           }),
              lines.end());
}

TEST_F(NoBrowserTest, APageOrAShareThatCannotOpenSaysSoAndWhereThePictureIs) {
    // False at once, unlike an opener that starts and then fails, and the answer is there without
    // a poll.
    EXPECT_FALSE(effects_.open("https://glintvale.example/"));
    EXPECT_EQ(answers_, (std::vector<std::string>{"host_answer_page_failed"}));

    Sharing sharing(effects_, data());
    answers_.clear();
    // Sharing takes the fields without the leading "twitter@". The moment is passed in, so the
    // name of the kept picture can be worked out below.
    sharing.twitter("Hi@" + (data() / "screenshot.jpg").string() + "@PHOTO@", 1768046400);
    const fs::path kept =
        fs::path(dir_.path()) / "Pictures/Glintvale" / sharedScreenshotName(1768046400);
    EXPECT_TRUE(fs::is_regular_file(kept));
    // The picture is kept even though the browser failed, and the answer carries its path after
    // the "@" so that the player can be told where it is.
    EXPECT_EQ(answers_, (std::vector<std::string>{"host_answer_share_failed@" + kept.string()}));

    answers_.clear();
    sharing.line("Hi");  // nothing to keep
    EXPECT_EQ(answers_, (std::vector<std::string>{"host_answer_page_failed"}));
}

TEST_F(HostTest, AnUnknownCommandGetsALogLineAndNothingElse) {
    host_->handle("wobble@1", "command");
    // The log names the command up to the "@" and leaves its fields out. Comparing the whole list
    // also shows that handling a command adds no other line here.
    EXPECT_EQ(gv::loggedLines(), (std::vector<std::string>{"host: unknown command: wobble"}));
    EXPECT_TRUE(done().empty());
}

TEST_F(HostTest, ANotificationShowsWhenDueAndAStopCancelsItByText) {
    const std::int64_t now = gv::Clock::nowSeconds();
    // The first "@" ends the delay and the rest is the text, which may hold further ones, as the
    // shown notification proves.
    host_->handle("startNotification@10@Fever is ready @ the stage", "command");
    host_->handle("startNotification@20@Lives are full", "command");
    host_->poll(now + 9);
    EXPECT_TRUE(done().empty());
    // Due means at or after the moment: nothing at 9 seconds, shown at 10.
    host_->poll(now + 10);
    EXPECT_EQ(done(), (std::vector<std::string>{"notify Glintvale: Fever is ready @ the stage"}));
    host_->handle("stopNotification@Lives are full", "command");
    // Well past the 20 seconds of the second one, which must not appear any more. The stop itself
    // is recorded as a withdrawal although that text had not been shown yet.
    host_->poll(now + 30);
    EXPECT_EQ(done(), (std::vector<std::string>{"notify Glintvale: Fever is ready @ the stage",
                                                "withdraw Lives are full"}));
}

TEST_F(HostTest, ANewStartMovesTheNotificationOfTheSameText) {
    const std::int64_t now = gv::Clock::nowSeconds();
    host_->handle("startNotification@10@Fever", "command");
    host_->handle("startNotification@60@Fever", "command");
    // The text identifies a notification, so the second start replaces the first. Had the 10
    // second one survived, it would show up here.
    host_->poll(now + 59);
    EXPECT_TRUE(done().empty());
    host_->poll(now + 60);
    EXPECT_EQ(done(), (std::vector<std::string>{"notify Glintvale: Fever"}));
    // Shown once and then forgotten: a later poll does not repeat it.
    host_->poll(now + 120);
    EXPECT_EQ(done().size(), 1u);
}

TEST_F(HostTest, AMalformedNotificationIsLoggedAndNotScheduled) {
    // In turn: a delay that is no number, a negative one, an empty text, no text field, nothing at
    // all, and a number that is not written in plain digits. Each must give exactly one log line.
    for (const char* fields : {"soon@Fever", "-5@Fever", "10@", "10", "", "1e3@Fever"}) {
        gv::clearLoggedLines();
        host_->handle(std::string("startNotification@") + fields, "command");
        EXPECT_EQ(gv::loggedLines().size(), 1u) << fields;
    }
    // Far beyond the delays above, so anything scheduled by mistake would have come due.
    host_->poll(gv::Clock::nowSeconds() + 100000);
    EXPECT_TRUE(done().empty());
}

TEST(PlayScript, AFailureNamesTheLineAndWhatWasFound) {
    gv::setLogEcho(false);
    gv::testing::TempDir dir;
    SessionOptions options;
    options.resourceDir = GV_TEST_RESOURCES;
    options.dataDir = dir.path();
    options.headless = true;
    options.freshData = true;
    GameSession session(options);
    PlayScript script(session);
    EXPECT_FALSE(
        script.runText("# comment\nset startTime int 5\nexpect store startTime 6\n", "t.play"));
    EXPECT_EQ(script.failure(), "t.play:3: expected store startTime 6, found \"5\"");
    // The second script runs only if the launch succeeded. A failed launch would satisfy this line
    // too, but the next one would then find another message.
    EXPECT_FALSE(script.runText("launch\n", "u.play") && script.runText("wobble\n", "u.play"));
    EXPECT_EQ(script.failure(), "u.play:1: unknown command \"wobble\"");
    // The "~" marks a pattern. "(initAd" has an unclosed bracket, so the line fails for the
    // pattern itself, which is quoted without the mark.
    EXPECT_FALSE(script.runText("expect host ~(initAd\n", "v.play"));
    EXPECT_EQ(script.failure(), "v.play:1: bad pattern \"(initAd\"");
}

TEST(PlayScript, ALaunchThatCannotStartFailsTheLineNamingTheFile) {
    gv::setLogEcho(false);
    gv::testing::TempDir dir;
    // Cut off in the middle of a list, so the file is found but cannot be read. Writing it also
    // creates the resources folder, which has to exist before the copy below.
    dir.write("resources/hd/CB_NameScene.ccbi", "{\"root\": [");
    // The failure text is looked up in the strings table, so the English one is supplied beside
    // the broken screen.
    std::filesystem::copy(std::filesystem::path(GV_TEST_RESOURCES) / "en.lproj",
                          dir.path() + "resources/en.lproj");
    SessionOptions options;
    options.resourceDir = dir.path() + "resources";
    options.dataDir = dir.path() + "data";
    options.headless = true;
    options.freshData = true;
    GameSession session(options);
    PlayScript script(session);
    EXPECT_FALSE(script.runText("lang en\nlaunch\n", "t.play"));
    EXPECT_EQ(script.failure(),
              "t.play:2: launch failed: The game can't start: its screen file CB_NameScene.ccbi "
              "is damaged or missing. Please reinstall the game.");
    EXPECT_FALSE(session.isLaunched());
}

}  // namespace
}  // namespace glintvale::desktop
