// The game's options, from a desktop's command line or from the browser
// page's address (which hands them over in the same words).
#pragma once

#include <string>

#include "GameSession.h"

namespace glintvale::desktop {

struct CommandLine {
    SessionOptions options;
    std::string script;       // --script FILE, for a headless run
    int killAfterCommit = 0;  // --kill-after-commit N (the kill test): end right after commit N
    int exitCode = -1;        // 0 or more: end at once with it (help, or a mistake told on stderr)
};

// options holds the defaults the arguments change.
CommandLine parseCommandLine(int argc, char** argv, SessionOptions options);

}  // namespace glintvale::desktop
