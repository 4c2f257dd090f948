#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace gv {

namespace {
struct ClockState {
    bool scripted = false;
    std::int64_t micros = 0;
};
ClockState& state() {
    static ClockState s;
    return s;
}
}  // namespace

std::int64_t Clock::nowMicros() {
    if (state().scripted) return state().micros;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::nowSeconds() {
    std::int64_t us = nowMicros();
    // Floor, so that a moment before the epoch still belongs to its second.
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

void Clock::useScripted(std::int64_t startMicros) {
    state().scripted = true;
    state().micros = startMicros;
}

void Clock::useSystem() {
    state().scripted = false;
}

bool Clock::isScripted() {
    return state().scripted;
}

void Clock::advance(double seconds) {
    if (state().scripted) state().micros += std::llround(seconds * 1e6);
}

void Clock::setMicros(std::int64_t micros) {
    if (state().scripted) state().micros = micros;
}

std::optional<std::int64_t> Clock::parseLocalTime(const std::string& text) {
    // Exactly "dddd-dd-dd dd:dd:dd": sscanf alone would take signs and spaces.
    static constexpr char kPattern[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof(kPattern) - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    int year, month, day, hour, minute, second;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone rules decide
    std::time_t t = std::mktime(&tm);
    // mktime rolls 31 April over into May; such a date was never valid.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != day || tm.tm_mon != month - 1)
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

}  // namespace gv
