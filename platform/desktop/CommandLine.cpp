/*
 * Turns the arguments into session options in a single pass over the caller's defaults, so an
 * option given twice keeps its last value. Nothing here ends the process: help or a mistake comes
 * back as an exit code. An exit code still at -1 means the game may start.
 */
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace glintvale::desktop {

namespace {
void usage() {
    std::puts(
        "usage: glintvale [--headless --script FILE] [--data-dir DIR] [--lang ja|en]\n"
        "                 [--frame WxH] [--resources DIR] [--fresh-data]\n"
        "                 [--kill-after-commit N]");
}
}  // namespace

CommandLine parseCommandLine(int argc, char** argv, SessionOptions defaults) {
    CommandLine line{std::move(defaults), "", 0, -1};
    SessionOptions& options = line.options;
    // Stops the parse with a copy of what was read so far; later arguments stay unread. The code
    // is 0 for help and 2 for a mistake, and both print the usage text.
    auto end = [&](int code) {
        if (code != 1) usage();
        line.exitCode = code;
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i past the value so the loop doesn't take it for an option. With no argument left
        // it gives an empty string, which --lang, --frame and --kill-after-commit turn into exit
        // code 2.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--script") {
            line.script = value();
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--resources") {
            options.resourceDir = value();
        } else if (arg == "--fresh-data") {
            options.freshData = true;
        } else if (arg == "--kill-after-commit") {
            line.killAfterCommit = std::atoi(value().c_str());
            if (line.killAfterCommit < 1) return end(2);
        } else if (arg == "--lang") {
            std::string lang = value();
            if (lang != "ja" && lang != "en") return end(2);
            options.language = lang == "ja" ? gv::Language::Japanese : gv::Language::English;
        } else if (arg == "--frame") {
            int w = 0, h = 0;
            if (std::sscanf(value().c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                return end(2);
            options.frameWidth = w;
            options.frameHeight = h;
        } else if (arg == "--help" || arg == "-h") {
            return end(0);
        } else {
            std::fprintf(stderr, "glintvale: unknown option %s\n", arg.c_str());
            return end(2);
        }
    }
    // True when just one of the two is present; an empty --script value counts as none.
    if (options.headless != !line.script.empty()) {
        std::fprintf(stderr, "glintvale: --headless and --script go together\n");
        line.exitCode = 2;
    }
    return line;
}

}  // namespace glintvale::desktop
