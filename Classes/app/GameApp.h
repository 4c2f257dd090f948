// The application object: start-up, the trips to the background and back,
// the wall-clock operations every timed rule uses, the texts and the host
// bridge. One per process, reached through GameApp::shared().
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/StringsTable.h"
#include "core/Application.h"
#include "io/KeyValueStore.h"
#include "scene/Scene.h"

namespace glintvale {

// The strings key of what the player is told about their save.
std::string storeNoticeKey(const gv::StoreNotice& notice);

class GameApp : public gv::Application, public gv::Layer {
public:
    static GameApp* create() { return gv::createAutoreleased<GameApp>(); }
    static GameApp* shared();
    ~GameApp() override;
    bool init() override;

    // False when the first screen could not be built; startFailureText()
    // then tells the player which file is at fault.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // --- the wall clock -------------------------------------------------------
    // The clock check: remembers the launch second, or notices the clock was
    // set back and starts the penalty.
    void saveStartTimeFunction();
    // key := now + seconds (+ the penalty when withPenalty is 1).
    void saveFinishTimeFunction(const std::string& key, int seconds, int withPenalty);
    // Seconds left until the deadline under key; a passed deadline becomes 0.
    int getRestTimeFunction(const std::string& key);
    // How far the clock still lags behind the start time it was set back from.
    int getPenaltyTimeFunction();

    // --- texts ------------------------------------------------------------------
    std::string LocalizedString(const std::string& key, const std::string& fallback);
    // "ja" on a Japanese device, otherwise "en".
    std::string LocalizedCountry() const;

    // --- the host -----------------------------------------------------------------
    // Sends the command, then shows the host's answer if it left one.
    void NativeCommandFunction(const std::string& command, const std::string& kind);
    // A host that cannot carry out a command the player asked for (no offer
    // wall on this platform, no browser to open a page) says why by writing
    // "hostAnswer" into the shared store: a strings key, optionally followed
    // by "@" and a text for the message's "%s" (where a picture was saved).
    // This shows it in a message box, once, and clears the key. The game
    // calls it after every command; a host that learns of a failure later
    // calls it itself, on the main thread.
    void showHostAnswerFunction();

    // The visible screen that wants pause/resume notice: "index", "goods",
    // "pr" or empty.
    std::string currentScreenName;

    // The pause and resume steps of the screens named by currentScreenName;
    // each registers its own while it lives.
    struct LifecycleSteps {
        std::function<void()> pause, resume;
    };
    void setLifecycleSteps(const std::string& screenName, LifecycleSteps steps);
    void clearLifecycleSteps(const std::string& screenName);

    // The layout file that stopped the launch ("" when it went well), and
    // the localised message naming it.
    const std::string& unreadableScreen() const { return unreadableScreen_; }
    std::string startFailureText();

private:
    bool loadStringsTable();
    StringsTable strings_;
    bool stringsFileMissingLogged_ = false;
    std::map<std::string, LifecycleSteps> lifecycle_;
    std::string unreadableScreen_;
};

}  // namespace glintvale
