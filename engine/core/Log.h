// The engine's log: one line per call on standard error, also kept in memory
// for tests and play scripts that check what was reported.
#pragma once

#include <string>
#include <vector>

namespace gv {

void logLine(const std::string& line);
// Lines logged since the last clear (bounded; the oldest are dropped).
const std::vector<std::string>& loggedLines();
void clearLoggedLines();
// Silences standard error (the lines are still kept); for noisy tests.
void setLogEcho(bool echo);

}  // namespace gv
