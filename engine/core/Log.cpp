/*
 * Prints each line on standard error while echo is on, and keeps it in one static list that
 * loggedLines and clearLoggedLines share.
 */
#include "core/Log.h"

#include <cstdio>

namespace gv {

namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> kept;
    return kept;
}
bool& echo() {
    static bool on = true;
    return on;
}
constexpr std::size_t kMaxKept = 2000;
}  // namespace

void logLine(const std::string& line) {
    if (echo()) std::fprintf(stderr, "[glintvale] %s\n", line.c_str());
    auto& kept = lines();
    // At 2000 kept lines the oldest 1000 go in one erase, so the rest are shifted once per
    // thousand calls, not on every call.
    if (kept.size() >= kMaxKept) kept.erase(kept.begin(), kept.begin() + kMaxKept / 2);
    kept.push_back(line);
}

const std::vector<std::string>& loggedLines() {
    return lines();
}
void clearLoggedLines() {
    lines().clear();
}
void setLogEcho(bool on) {
    echo() = on;
}

}  // namespace gv
