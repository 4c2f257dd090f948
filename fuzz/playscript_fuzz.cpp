// Play scripts: the bytes are a script run by one headless game, which
// stays up from input to input. Lines that would write a file anywhere
// (shot, boxes), run frames for long (wait and drag past a second), launch
// more than once or ask for a frame larger than 2048 pixels are dropped: the
// first are not the runner's to guard, the others only cost time and memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "GameSession.h"
#include "PlayScript.h"
#include "core/Log.h"
#include "core/Ref.h"

namespace {

// Made once and never destroyed: the engine's singletons it ends with are
// gone by the time statics are.
glintvale::desktop::GameSession& session() {
    static glintvale::desktop::GameSession* game = [] {
        gv::setLogEcho(false);
        glintvale::desktop::SessionOptions options;
        options.resourceDir = GV_FUZZ_RESOURCES;
        static const FuzzFolder data("glintvale-script-fuzz");
        options.dataDir = data.path();
        options.headless = true;
        options.freshData = true;
        return new glintvale::desktop::GameSession(options);
    }();
    return *game;
}

// Whether the last word of `line` is a number of seconds above one.
bool longerThanASecond(const std::string& line) {
    auto space = line.find_last_of(' ');
    const char* last = line.c_str() + (space == std::string::npos ? 0 : space + 1);
    char* end = nullptr;
    double seconds = std::strtod(last, &end);
    return end != last && !(seconds <= 1);
}

// Whether a number in `line` is above 2048.
bool largerThan2048(const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        char* end = nullptr;
        double n = std::strtod(word.c_str(), &end);
        if (end != word.c_str() && !(n <= 2048)) return true;
    }
    return false;
}

std::string kept(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    int launches = 0;
    for (std::string line; std::getline(in, line);) {
        auto first = line.find_first_not_of(" \t");
        std::string word = first == std::string::npos ? "" : line.substr(first, 5);
        bool writes =
            line.find("shot") != std::string::npos || line.find("boxes") != std::string::npos;
        bool timed =
            (word.rfind("wait", 0) == 0 || word.rfind("drag", 0) == 0) && longerThanASecond(line);
        bool large = word.rfind("frame", 0) == 0 && largerThan2048(line);
        bool again = word.rfind("launc", 0) == 0 && ++launches > 1;
        // "try" runs the rest of its line as a command, so it is kept out too.
        bool dropped = writes || timed || large || again || line.find("try") != std::string::npos;
        out += dropped ? "\n" : line + "\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    if (script.find('\0') != std::string::npos) return 0;
    gv::clearLoggedLines();
    {
        glintvale::desktop::PlayScript player(session());
        (void)player.runText(kept(script), "fuzz.play");
    }
    // An input ends where a frame would: what its last line made and nothing
    // kept is released, as the end of a frame releases it. (The session
    // never quits, so without this the last input's screen waited in the
    // release pool at exit, and the leak checker took it for lost.)
    gv::ReleasePool::instance().drain();
    return 0;
}
