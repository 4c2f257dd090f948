// The fever: once every six hours the player may start ten seconds in which
// every collected heart is replaced at once. The cooldown lives in the store
// ("feverPowerNum"), so it survives leaving the screen; a running fever
// belongs to the screen and ends with it.
#pragma once

#include <string>

#include "app/stage/StageClock.h"

namespace glintvale::stage {

inline constexpr int kFeverCooldownSeconds = 21600;
inline constexpr int kFeverRunSeconds = 10;

class Fever {
public:
    // Starts a fever: writes the cooldown and run deadlines and flushes.
    // Returns whether the player wants the "ready again" notification
    // ("notificationSetting" is 0).
    bool start(gv::KeyValueStore& store, Second now);

    // What the one-second timer shows and changes.
    struct Tick {
        bool ready = false;          // "btnFever" enabled
        bool ended = false;          // the fever ran out: playing banner and live music again
        bool startSpinning = false;  // button starts turning; cancel the notification
        bool stopSpinning = false;
        std::string cooldownText;  // "recoverFeverText": "FULL" or the cooldown left
    };
    Tick tick(gv::KeyValueStore& store, StageClock clock);

    // A new live begins without fever.
    void cancel() { active_ = false; }

    bool active() const { return active_; }
    int secondsLeft() const { return secondsLeft_; }
    bool spinning() const { return spinning_; }

private:
    bool active_ = false;
    int secondsLeft_ = 0;
    bool spinning_ = false;
};

}  // namespace glintvale::stage
