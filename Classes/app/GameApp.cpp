/*
 * Brings the game up and serves its screens with clock checks, texts and host commands. Launching
 * sets the resolution and search paths, checks the clock, settles the advertisements and then
 * builds the first screen, which depends on whether the first run was completed. Later, going to
 * the background and returning run the steps registered under the current screen's name. Flags,
 * times and host answers pass through the shared store, while the strings table is loaded when a
 * text is first asked for.
 */
#include "app/GameApp.h"

#include "CB_NameScene/CB_NameScene.h"
#include "app/Deadlines.h"
#include "app/DesignResolution.h"
#include "app/HostBridge.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "scene/TextLayout.h"
#include "scene/Transition.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}
Second nowSeconds() {
    return gv::Clock::nowSeconds();
}

// Why the save cannot be kept, as the end of a strings key.
const char* faultSuffix(gv::StoreFault fault) {
    // Failed and any value not named here end in "error", so a key always gets a suffix.
    switch (fault) {
        case gv::StoreFault::DiskFull:
            return "full";
        case gv::StoreFault::ReadOnly:
            return "readonly";
        case gv::StoreFault::InUse:
            return "in_use";
        case gv::StoreFault::Failed:
            break;
    }
    return "error";
}

// Builds a first screen and starts it with a fade from black; false when its
// layout could not be built.
template <class Init>
bool showFirstScreen(GameApp* app, const std::string& className, float fade, Init initialise) {
    gv::Node* screen = readScreen(className, app);
    if (!screen) return false;
    // Runs before the screen joins the scene, so the name entry knows how it was reached before it
    // is shown.
    initialise(screen);
    gv::Scene* scene = gv::Scene::create();
    scene->addChild(screen);
    // Added to the position the screen already has, so an offset set by its layout is kept.
    screen->setPosition(screen->position() + centringOffset());
    gv::Director::instance().runWithScene(gv::TransitionFade::create(fade, scene));
    return true;
}
}  // namespace

// A full disk gives "common_store_unsaved_full" when the save lives in memory only and
// "common_store_retry_full" when it is just not saved yet. A save that was set aside has one text
// whatever the fault.
std::string storeNoticeKey(const gv::StoreNotice& notice) {
    switch (notice.kind) {
        case gv::StoreNotice::Kind::SetAside:
            return "common_store_recovered";
        case gv::StoreNotice::Kind::MemoryOnly:
            return std::string("common_store_unsaved_") + faultSuffix(notice.fault);
        case gv::StoreNotice::Kind::NotSavedYet:
            break;
    }
    return std::string("common_store_retry_") + faultSuffix(notice.fault);
}

GameApp* GameApp::shared() {
    return dynamic_cast<GameApp*>(gv::Application::shared());
}

bool GameApp::init() {
    gv::Layer::init();
    // The first screen is built by class name, so the classes have to be registered before
    // launching gets that far.
    registerGameClasses();
    return true;
}

bool GameApp::applicationDidFinishLaunching() {
    auto& director = gv::Director::instance();
    gv::Size frame = director.frameSize();
    gv::Size design =
        designSizeForFrame(static_cast<int>(frame.width), static_cast<int>(frame.height));
    director.setDesignResolution(design.width, design.height);
    // Has to come before the first text lookup, which adds the language folder to these same
    // paths.
    gv::FileUtils::instance().setSearchPaths({"hd"});
    director.setContentScaleFactor(2.0f);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    gv::message_box::setOkTitle(LocalizedString("common_ok", "OK"));
    // Follows the OK title because a clock that was set back opens a message box here.
    saveStartTimeFunction();

    // Owning the whole comic story also removes the advertisements. The flag is written before the
    // advertisement commands below, which read it.
    if (store().getInt(keys::kComicStoryAll) == 1 && store().getInt(keys::kDeleteAd) != 1) {
        store().setInt(keys::kDeleteAd, 1);
        store().flush();
    }
    NativeCommandFunction(commands::initAd(), commands::kKind);
    if (store().getInt(keys::kDeleteAd) == 1)
        NativeCommandFunction(commands::admobAd(false), commands::kKind);

    // Without its first screen the game cannot go on: a black window would
    // only wait forever.
    auto start = [this](const std::string& className, float fade, auto initialise) {
        if (showFirstScreen(this, className, fade, initialise)) return true;
        // Kept for startFailureText, which names the file to the player after launching has
        // returned false.
        unreadableScreen_ = className + ".ccbi";
        gv::logLine("cannot start: the first screen could not be built from " + unreadableScreen_);
        return false;
    };
    if (store().getInt(keys::kFirstFlg) == 1) {
        auto& audio = gv::AudioEngine::instance();
        // In both settings 1 means muted. The volumes are set before the first screen is built, so
        // it cannot start with sound the player turned off.
        if (store().getInt(keys::kBgmSetting) == 1) audio.setBackgroundMusicVolume(0);
        if (store().getInt(keys::kSeSetting) == 1) audio.setEffectsVolume(0);
        if (!start("CB_IndexScene", 0.5f, [](gv::Node*) {})) return false;
        if (store().getInt(keys::kDeleteAd) != 1)
            NativeCommandFunction(commands::icon1Ad(true), commands::kKind);
    } else {
        // Starting values for a new player; the group gets a stage but no costume. This branch
        // does not set the first-run flag itself, so until that is 1 each launch writes these
        // values again.
        store().setInt(keys::kGoodsShelf, 2);
        for (int idol : idols::kSolos) {
            store().setString(keys::characterStage(idol), "1");
            store().setString(keys::characterCostume(idol), "1");
        }
        store().setString(keys::characterStage(idols::kGroup), "1");
        store().flush();
        // Japanese players see the opening first, while others go straight to the name entry,
        // which must be told that this is the first run and not a visit from the settings.
        bool started = LocalizedCountry() == "ja"
                           ? start("CB_OpeningScene", 2.0f, [](gv::Node*) {})
                           : start("CB_NameScene", 0.5f, [](gv::Node* screen) {
                                 if (auto* nameEntry = dynamic_cast<CB_NameScene*>(screen))
                                     nameEntry->initFunction(EntryPath::FirstRun);
                             });
        if (!started) return false;
        gv::message_box::show(LocalizedString("common_gamestart_discription", ""),
                              LocalizedString("common_gamestart_title", ""));
    }
    // Told after the start-up message, so it lies on top.
    store().setNoticeListener([this](const gv::StoreNotice& notice) {
        bool setAside = notice.kind == gv::StoreNotice::Kind::SetAside;
        gv::message_box::show(
            LocalizedString(storeNoticeKey(notice), ""),
            LocalizedString(
                setAside ? "common_store_recovered_title" : "common_store_unsaved_title", ""));
    });
    return true;
}

std::string GameApp::startFailureText() {
    std::string text = LocalizedString("common_error_start", "The game cannot start: %s");
    // Replaced by hand, not used as a format, so a translation without "%s" is shown unchanged and
    // other percent signs do no harm.
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, unreadableScreen_);
    return text;
}

GameApp::~GameApp() {
    store().setNoticeListener(nullptr);
}

void GameApp::applicationDidEnterBackground() {
    // A screen without registered steps, or with an empty pause step, is passed over.
    if (auto it = lifecycle_.find(currentScreenName); it != lifecycle_.end() && it->second.pause)
        it->second.pause();
    gv::Director::instance().stopAnimation();
    gv::AudioEngine::instance().pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    // Comes before the screen's resume step, so a step that asks for remaining times already sees
    // the updated start time and penalty.
    saveStartTimeFunction();
    gv::AudioEngine::instance().stopBackgroundMusic(false);
    gv::Director::instance().startAnimation();
    if (auto it = lifecycle_.find(currentScreenName); it != lifecycle_.end() && it->second.resume)
        it->second.resume();
    gv::AudioEngine::instance().resumeBackgroundMusic();
}

void GameApp::setLifecycleSteps(const std::string& screenName, LifecycleSteps steps) {
    // Registering again under the same name replaces the earlier steps.
    lifecycle_[screenName] = std::move(steps);
}

void GameApp::clearLifecycleSteps(const std::string& screenName) {
    lifecycle_.erase(screenName);
}

// The start time only moves forward. With 1000 stored and a clock now at 400, it stays 1000 and
// the penalty time becomes 1000, a lag of 600 seconds that shrinks as the clock runs. The first
// check at 1000 or later clears the penalty; each check before that warns again.
void GameApp::saveStartTimeFunction() {
    const int startTime = store().getInt(keys::kStartTime);
    const Second now = nowSeconds();
    if (now < startTime) {
        store().setInt(keys::kPenaltyTime, startTime);
        gv::message_box::show(LocalizedString("common_error_penalty", ""), "WARNING");
    } else {
        store().setInt(keys::kPenaltyTime, 0);
        store().setInt(keys::kStartTime, deadlines::storedSecond(now));
    }
    store().flush();
}

// Only a withPenalty of exactly 1 adds the lag. With now 400, a penalty time of 1000 and 300
// seconds asked for, the deadline is 1300 instead of 700, so setting the clock back gains nothing.
void GameApp::saveFinishTimeFunction(const std::string& key, int seconds, int withPenalty) {
    deadlines::set(store(), key, nowSeconds(), seconds,
                   withPenalty == 1 ? getPenaltyTimeFunction() : 0);
}

// Not a pure read: a deadline that has passed is reset to 0 in the store.
int GameApp::getRestTimeFunction(const std::string& key) {
    return deadlines::secondsLeft(store(), key, nowSeconds());
}

int GameApp::getPenaltyTimeFunction() {
    return deadlines::penaltySeconds(store(), nowSeconds());
}

bool GameApp::loadStringsTable() {
    const bool japanese = gv::Application::currentLanguage() == gv::Language::Japanese;
    const std::string folder = japanese ? "ja.lproj" : "en.lproj";
    auto& files = gv::FileUtils::instance();
    const auto& paths = files.searchPaths();
    // A failed load is tried again at the next lookup, so the folder is added only if it is not
    // there yet.
    if (std::find(paths.begin(), paths.end(), folder) == paths.end()) files.addSearchPath(folder);
    auto bytes = files.readFile("Localizable.strings");
    if (!bytes) {
        // Logged once, since every lookup comes back here while the table is empty.
        if (!stringsFileMissingLogged_)
            gv::logLine(folder + "/Localizable.strings could not be read");
        stringsFileMissingLogged_ = true;
        return false;
    }
    strings_ = StringsTable::parse(*bytes, folder + "/Localizable.strings");
    return !strings_.empty();
}

std::string GameApp::LocalizedString(const std::string& key, const std::string& fallback) {
    if (strings_.empty() && !loadStringsTable()) return fallback;
    return strings_.lookup(key, fallback);
}

std::string GameApp::LocalizedCountry() const {
    return gv::Application::currentLanguage() == gv::Language::Japanese ? "ja" : "en";
}

// The host shares and shows texts as they are: the labels' break marks stay here.
void GameApp::NativeCommandFunction(const std::string& command, const std::string& kind) {
    // The host's answer is read from the store right after the call, so one it leaves during the
    // command is shown at once.
    NativeCodeLauncher::nativeCommand(gv::text::withoutBreakMarks(command).c_str(), kind.c_str());
    showHostAnswerFunction();
}

void GameApp::showHostAnswerFunction() {
    const std::string answer = store().getString(keys::kHostAnswer);
    if (answer.empty()) return;
    // Taken out of the store before it is looked up, so an answer is handled once even when its
    // key has no text.
    store().setString(keys::kHostAnswer, "");
    store().flush();
    const auto at = answer.find('@');
    // An answer is a strings key, optionally followed by "@" and a detail that fills "%s". Without
    // "@" the whole answer is the key, and the text is shown as it stands.
    const std::string key = answer.substr(0, at);
    std::string text = LocalizedString(key, "");
    if (text.empty()) {
        gv::logLine("host: the answer \"" + answer + "\" names no text of the strings table");
        return;
    }
    if (at != std::string::npos) text = strReplaceFunction(text, "%s", answer.substr(at + 1));
    // One press can send two commands the host cannot carry out for the same
    // reason (the stone shop's check): the player is told once.
    const auto shown = gv::message_box::shown();
    // Only the last box in the list is compared, so the same text further down does not hold this
    // one back.
    if (!shown.empty() && shown.back().text == text) return;
    gv::message_box::show(text, LocalizedString("host_answer_title", ""));
}

}  // namespace glintvale
