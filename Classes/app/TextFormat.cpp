/*
 * Works on strings handed in and returned, keeping nothing between calls. Both ways of showing a
 * time rest on one split into hours, minutes and seconds, and both sorts rest on comparing keys by
 * their leading digits, the id sort using that for ties. The duration function without a lookup
 * argument is a thin wrapper that fetches its unit words from the application.
 */
#include "app/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/GameApp.h"
#include "core/Log.h"

namespace glintvale {

namespace {

struct Clock {
    int hours, minutes, seconds;
};

// A negative duration (a deadline already passed) shows as none at all.
Clock split(int t) {
    t = std::max(t, 0);
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds; hours are not capped.
    return {t / 3600, (t / 60) % 60, t % 60};
}

std::string twoDigits(int n) {
    return (n > 9 ? "" : "0") + std::to_string(n);
}

// The leading digits as a number (optionally signed), 0 when there are none;
// saturates instead of overflowing.
std::int64_t leadingNumber(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    // The increment steps over either sign, while only "-" sets the flag.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    // A value held to this cap, times 10 plus a digit of 9, still fits in 64 bits, so a very long
    // run of digits stays near the top of the range.
    constexpr std::int64_t kCap = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value, kCap) * 10 + (text[i] - '0');
    return negative ? -value : value;
}

}  // namespace

std::string getTimeStrFunction(int seconds, const TextLookup& localized) {
    // Handled first because the code below leaves out zero parts and would return an empty text
    // for 0.
    if (seconds <= 0) return "0" + localized("Mins");
    const Clock c = split(seconds);
    std::string result;
    if (c.hours > 0) result += std::to_string(c.hours) + localized(c.hours == 1 ? "Hour" : "Hours");
    if (c.minutes > 0)
        result += std::to_string(c.minutes) + localized(c.minutes == 1 ? "Min" : "Mins");
    if (c.seconds > 0)
        result += std::to_string(c.seconds) + localized(c.seconds == 1 ? "Sec" : "Secs");
    return result;
}

std::string getTimeStrFunction(int seconds) {
    return getTimeStrFunction(seconds, [](const std::string& key) {
        // Asked for at each lookup, so without an application the units are empty and the numbers
        // still appear.
        GameApp* app = GameApp::shared();
        return app ? app->LocalizedString(key, "") : std::string();
    });
}

std::string getCountDownStrFunction(int seconds) {
    const Clock c = split(seconds);
    std::string minSec = twoDigits(c.minutes) + ":" + twoDigits(c.seconds);
    // 3599 shows as "59:59" and 3600 as "01:00:00".
    return c.hours < 1 ? minSec : twoDigits(c.hours) + ":" + minSec;
}

std::vector<std::string> splitStrFunction(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        // For the last piece end is npos: substr then takes the rest of the text, and the next
        // search from npos finds nothing and ends the loop.
        std::size_t end = text.find_first_of(delimiters, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string strReplaceFunction(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;  // nothing to find; searching would never end
    // Searching resumes behind the inserted text, so replacing "a" by "aa" ends instead of growing
    // forever.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string fillFormat(std::string format, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
        std::size_t s = format.find("%s", at), d = format.find("%d", at);
        // npos is the largest value, so the minimum is the nearer placeholder when both kinds
        // exist and the existing one when only one does.
        at = std::min(s, d);
        if (at == std::string::npos) break;
        format.replace(at, 2, text);
        at += text.size();
    }
    return format;
}

std::vector<std::string> sortIdArrayFunction(const gv::ValueMap& table, const std::string& source) {
    std::vector<std::pair<int, std::string>> byId;
    byId.reserve(table.size());
    for (const auto& [key, entry] : table) byId.emplace_back(entry["id"].asInt(), key);
    // Ties (bad data) keep the numeric key order, so the result is still every key once.
    std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : compareNumStrings(a.second, b.second);
    });
    std::vector<std::string> keys;
    keys.reserve(byId.size());
    bool reported = false;
    for (std::size_t i = 0; i < byId.size(); ++i) {
        // Only the first mismatch is logged, since one gap shifts all later positions: ids 0, 2, 3
        // report the entry with id 2 and stay quiet about 3.
        if (!reported && byId[i].first != static_cast<int>(i)) {
            reported = true;
            gv::logLine(source + ": entry \"" + byId[i].second + "\" has id " +
                        std::to_string(byId[i].first) + ", ids should run 0 to " +
                        std::to_string(byId.size() - 1));
        }
        // The key is moved out only after the log line above has read it.
        keys.push_back(std::move(byId[i].second));
    }
    return keys;
}

bool compareNumStrings(const std::string& a, const std::string& b) {
    return leadingNumber(a) < leadingNumber(b);
}

void sortNumArrayFunction(std::vector<std::string>& keys) {
    // Keys of equal value, such as "7" and "07", count as ties, and std::sort may leave them in
    // either order.
    std::sort(keys.begin(), keys.end(), compareNumStrings);
}

}  // namespace glintvale
