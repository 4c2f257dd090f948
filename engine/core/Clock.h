// The wall clock. Normally the system clock; headless runs and tests switch
// to a scripted clock that only moves when told, so that time rules (lives
// refilling, daily resets) can be played through without waiting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gv {

class Clock {
public:
    // Microseconds since the Unix epoch.
    static std::int64_t nowMicros();
    // Seconds since the Unix epoch, truncated.
    static std::int64_t nowSeconds();

    // Switches to a scripted clock standing at `startMicros`.
    static void useScripted(std::int64_t startMicros);
    static void useSystem();
    static bool isScripted();
    // Moves the scripted clock (either way); ignored on the system clock.
    static void advance(double seconds);
    static void setMicros(std::int64_t micros);

    // "YYYY-MM-DD HH:MM:SS" in local time (TZ from the environment) to
    // seconds since the epoch; nullopt when malformed or not a real date.
    static std::optional<std::int64_t> parseLocalTime(const std::string& text);
};

}  // namespace gv
