// Play scripts: a text file of commands that plays the game headless (see
// docs/play-scripts.md). A failed expectation or a bad line stops the run with
// one message naming the line.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

#include "GameSession.h"

namespace glintvale::desktop {

class PlayScript {
public:
    explicit PlayScript(GameSession& session) : session_(session) {}
    // Runs every line of the file; true when all passed. On failure
    // `failure()` holds "FILE:LINE: what happened".
    bool runFile(const std::string& path);
    bool runText(const std::string& text, const std::string& nameForMessages);
    const std::string& failure() const { return failure_; }

private:
    bool runLines(std::streambuf& in, const std::string& nameForMessages);
    // Runs one command; an empty result means it passed.
    std::string execute(const std::string& line);
    std::string expect(const std::string& rest, bool negated);
    std::string tapNode(const std::string& args);

    GameSession& session_;
    std::string failure_;
};

}  // namespace glintvale::desktop
