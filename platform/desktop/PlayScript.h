// Play scripts: a text file of commands that plays the game headless (see
// docs/play-scripts.md). A failed expectation or a bad line stops the run with
// one message naming the line.
#pragma once

#include <istream>
#include <memory>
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

    // The same run a line at a time, for a host that must hand control back
    // between lines (a browser's frame loop): start, then call next() until
    // it is no longer Running.
    bool startFile(const std::string& path);  // false: failure() says why
    void startText(const std::string& text, const std::string& nameForMessages);
    enum class Progress { Running, Passed, Failed };
    Progress next();

private:
    bool runRest();
    // Runs one command; an empty result means it passed.
    std::string execute(const std::string& line);
    std::string expect(const std::string& rest, bool negated);
    std::string tapNode(const std::string& args);

    GameSession& session_;
    std::string failure_;
    std::unique_ptr<std::istream> source_;  // the script being run
    std::string name_;
    int number_ = 0;
};

}  // namespace glintvale::desktop
