/*
 * Plays a script of one command per line against a GameSession. startFile() or startText() sets
 * the source, and next() reads up to one command, hands it to execute() and puts the script's name
 * and line number before any error. execute() and its helpers answer with an empty string for
 * success or the reason for failure, and the first failure ends the run. The expect checks read
 * the store, the host's records, the scene and the audio engine, and note what they found for the
 * failure text. Frames run in wait and drag; a tap sends its touches without running one.
 */
#include "PlayScript.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

#include "app/GameApp.h"
#include "app/Navigation.h"
#include "app/Screen.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"
#include "scene/NodeSearch.h"
#include "scene/Scene.h"
#include "scene/TextLayout.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/MessageBox.h"

namespace glintvale::desktop {

namespace {

// Skips leading spaces and drops just one space after the word, so a value keeps its own: "text
// hi" gives "text" and " hi". Tabs do not separate here.
std::pair<std::string, std::string> splitWord(const std::string& line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return {"", ""};
    std::size_t end = line.find(' ', start);
    if (end == std::string::npos) return {line.substr(start), ""};
    return {line.substr(start, end - start), line.substr(end + 1)};
}

// Splits at any whitespace and loses how much there was, so it serves numbers and names, while
// free text is taken from splitWord().
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Bounds that keep a mistyped number from overflowing the clock or running
// frames for ever.
constexpr double kMaxWait = 86400;       // seconds of frames: a day (`clock +N` moves further)
// In microseconds this is 1e16, well inside a 64-bit count, which ends near 9.2e18.
constexpr double kMaxClockMove = 1e10;   // seconds, some three centuries
// At 60 steps a second this allows 36000 steps.
constexpr double kMaxDrag = 600;         // seconds
constexpr double kMaxCoordinate = 1e6;   // points
// Also keeps the casts of the frame's sides to int in range.
constexpr double kMaxFrameSide = 16384;  // pixels
// A line (a `set` value with it) is refused past this, while it is read.
constexpr std::size_t kMaxLineBytes = 1 << 20;
// Counted without the leading "~".
constexpr std::size_t kMaxPatternLength = 1000;
constexpr int kMaxPatternNesting = 32;

// A finite number from `low` to `high`.
std::optional<double> numberWithin(const std::string& text, double low, double high) {
    // strtod stops at the first character it cannot use, so "12x" is refused by the end test. An
    // empty text would pass that test and has its own. "nan" and "1e999" are read but are not
    // finite.
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

// A whole number from `low` to `high`.
std::optional<long long> wholeWithin(const std::string& text, long long low, long long high) {
    // from_chars takes no leading space or "+", and reports a number too large for long long as an
    // error instead of wrapping it.
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// The screen, bar or window whose layout holds node: its nearest layout root.
const gv::Node* layoutOwner(const gv::Node* node) {
    // The search begins at the parent, so a screen or bar that is itself named belongs to the
    // layout around it. The node must not be null.
    for (const gv::Node* up = node->parent(); up; up = up->parent())
        if (dynamic_cast<const ScreenLayer*>(up)) return up;
    return nullptr;
}

// The nodes a script names: NAME, or CLASS:NAME for the node NAME of one
// screen, bar or window ("CB_StoryTopScene:titleText", not the title bar's).
std::vector<gv::Node*> namedNodes(const std::string& spec, bool visibleOnly) {
    // The first colon splits the two names. The order of findNamedNodes() is kept, so an index
    // given to tap counts among the matches of that one owner.
    const auto colon = spec.find(':');
    if (colon == std::string::npos) return gv::findNamedNodes(spec, visibleOnly);
    const std::string owner = spec.substr(0, colon);
    std::vector<gv::Node*> found;
    for (gv::Node* node : gv::findNamedNodes(spec.substr(colon + 1), visibleOnly))
        if (screenClassName(layoutOwner(node)) == owner) found.push_back(node);
    return found;
}

// What a label or button shows, without the marks where its lines may break.
std::optional<std::string> shownText(gv::Node* node) {
    // Nullopt means the node shows no text of its own; expect text then goes on to the next node
    // of that name. An edit box's text is given unchanged.
    if (auto* button = dynamic_cast<gv::ControlButton*>(node))
        return gv::text::withoutBreakMarks(button->currentTitle());
    if (auto* label = dynamic_cast<gv::Label*>(node))
        return gv::text::withoutBreakMarks(label->string());
    if (auto* box = dynamic_cast<gv::EditBox*>(node)) return box->text();
    return std::nullopt;
}

// How deeply a pattern's groups and brackets nest (escaped ones aside).
int patternNesting(const std::string& pattern) {
    // The depth falls back as groups close, so the deepest point is kept apart: "(a(b))[c]" gives
    // 2.
    int depth = 0, deepest = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\') {
            // Steps over the escaped character, so "\(" opens nothing.
            ++i;
        } else if (pattern[i] == '(' || pattern[i] == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (pattern[i] == ')' || pattern[i] == ']') {
            --depth;
        }
    }
    return deepest;
}

// Whether one of texts equals wanted, or matches it whole when wanted is
// "~REGEX". A pattern that does not compile is a fault of the script, told
// in `fault`; so is one longer or more deeply nested than a check needs,
// which the regular expression library would take apart by recursion.
bool anyMatches(const std::vector<std::string>& texts, const std::string& wanted,
                std::string& fault) {
    // Without "~" the comparison is exact, and an empty wanted text matches only an empty entry.
    if (wanted.empty() || wanted[0] != '~')
        return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    // Tested before the pattern is compiled, because compiling already recurses.
    if (wanted.size() - 1 > kMaxPatternLength || patternNesting(wanted) > kMaxPatternNesting) {
        fault = "pattern longer than " + std::to_string(kMaxPatternLength) +
                " characters or nested deeper than " + std::to_string(kMaxPatternNesting) +
                " groups";
        return false;
    }
    std::regex pattern;
    try {
        pattern = std::regex(wanted.substr(1));
    } catch (const std::regex_error&) {
        fault = "bad pattern \"" + wanted.substr(1) + "\"";
        return false;
    }
    // The whole text has to match: "~shop.*" fits "shop@1" but not "myshop".
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return std::regex_match(t, pattern); });
}

// A stored value compares as the text it reads as; a key never written
// matches both the empty text and 0.
bool storeHolds(const std::string& key, const std::string& value) {
    auto stored = gv::KeyValueStore::shared().lookup(key);
    if (!stored) return value.empty() || value == "0";
    // Bools compare as 1 and 0, the form in which set takes them, so "set KEY bool 1" is met by
    // "expect store KEY 1".
    if (stored->type() == gv::Value::Type::Bool) return value == (stored->asBool() ? "1" : "0");
    return stored->asString() == value;
}

// Every visible named node's box in pixels of the frame (origin top left), by
// name, topmost first: what a tool needs to point at parts of a `shot`.
nlohmann::json namedBoxes() {
    const gv::Affine toFrame = gv::Director::instance().worldToFrame();
    std::map<std::string, nlohmann::json> boxes;
    for (gv::Node* node : gv::shownNodes()) {
        if (node->name().empty() || !node->isVisibleInTree()) continue;
        const gv::Rect box = node->worldBoundingBox();
        // World y runs up and frame y runs down, so the box's top left in the frame comes from its
        // minX and maxY. Taking the corners this way gives a positive width and height.
        const gv::Vec2 a = toFrame.apply({box.minX(), box.maxY()});
        const gv::Vec2 b = toFrame.apply({box.maxX(), box.minY()});
        // Several nodes may share a name, so each name holds an array of boxes. The first
        // push_back turns the new null entry into an array.
        boxes[node->name()].push_back({a.x, a.y, b.x - a.x, b.y - a.y});
    }
    const gv::Size frame = gv::Director::instance().frameSize();
    // Layout points (320 × 480, origin bottom left) to frame pixels: x · a + tx, y · d + ty.
    const gv::Vec2 origin = toFrame.apply(centringOffset());
    return {{"frame", {frame.width, frame.height}},
            {"layoutToFrame", {toFrame.a, toFrame.d, origin.x, origin.y}},
            {"nodes", boxes}};
}

// TooLong leaves the stream in the middle of the line.
enum class LineRead { Line, End, TooLong };

// The next line, without its end; a longer one than kMaxLineBytes is
// refused as soon as it passes the bound, before the rest is read.
LineRead readLine(std::streambuf& in, std::string& line) {
    line.clear();
    // Tells a last line without a newline, which still counts, from the end of the input: "a\n"
    // gives one line and then End, not an empty second line.
    bool any = false;
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        any = true;
        if (c == '\n') return LineRead::Line;
        // Tested before the byte is added, so a line of exactly kMaxLineBytes passes and the next
        // byte is refused.
        if (line.size() == kMaxLineBytes) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
    return any ? LineRead::Line : LineRead::End;
}

// The stored side of a failed expect store, with the value in quotes so that blanks and an empty
// text can be seen.
std::string describeStore(const std::string& key) {
    auto stored = gv::KeyValueStore::shared().lookup(key);
    if (!stored) return "nothing stored";
    return "\"" + stored->asString() + "\"";
}

}  // namespace

bool PlayScript::runFile(const std::string& path) {
    return startFile(path) && runRest();
}

bool PlayScript::runText(const std::string& text, const std::string& name) {
    startText(text, name);
    return runRest();
}

// Needs a source from startFile() or startText(), since next() reads through source_ without
// testing it.
bool PlayScript::runRest() {
    Progress progress = Progress::Running;
    while (progress == Progress::Running) progress = next();
    return progress == Progress::Passed;
}

// When this fails, the former source, name and line number stay as they were and only failure_
// changes.
bool PlayScript::startFile(const std::string& path) {
    std::error_code ec;
    // A folder can be opened as a stream on Linux and fails only when read, which would look like
    // an empty script that passes. A path that does not exist gets past this test and fails at the
    // opening.
    if (std::filesystem::is_directory(path, ec)) {
        failure_ = path + ": is a folder, not a play script";
        return false;
    }
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) {
        failure_ = path + ": cannot be read";
        return false;
    }
    source_ = std::move(file);
    name_ = path;
    number_ = 0;
    failure_.clear();
    return true;
}

void PlayScript::startText(const std::string& text, const std::string& name) {
    // The stream holds its own copy of the text, so the caller's string need not outlive the call.
    source_ = std::make_unique<std::istringstream>(text);
    name_ = name;
    number_ = 0;
    failure_.clear();
}

// Running means one command was carried out, so a window loop can draw between commands. Blank
// lines and comments are passed over within the same call. After Failed the script is over:
// another call would read on from where the stream stopped, which may be inside the refused line.
PlayScript::Progress PlayScript::next() {
    for (std::string line;;) {
        const LineRead read = readLine(*source_->rdbuf(), line);
        if (read == LineRead::End) return Progress::Passed;
        // Counted before anything is skipped, so the number in a failure is the line's place in
        // the file, from 1.
        ++number_;
        if (read == LineRead::TooLong) {
            failure_ = name_ + ":" + std::to_string(number_) + ": longer than " +
                       std::to_string(kMaxLineBytes) + " bytes; nothing of it was run";
            return Progress::Failed;
        }
        // Files are read in binary, so a Windows line end leaves its "\r" here, where it would
        // become part of a value or name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line whose first mark is "#" is a comment; elsewhere "#" is text,
        // so values and patterns may contain it.
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (std::string error = execute(line); !error.empty()) {
            failure_ = name_ + ":" + std::to_string(number_) + ": " + error;
            return Progress::Failed;
        }
        return Progress::Running;
    }
}

// Tries the commands in turn. Those above the isLaunched() test work before launch, so a new
// command's place decides whether it needs a running game. args is for numbers and names, while
// rest keeps the text as written.
std::string PlayScript::execute(const std::string& line) {
    auto [word, rest] = splitWord(line);
    auto args = words(rest);
    auto& director = gv::Director::instance();

    if (word == "lang") {
        if (rest != "ja" && rest != "en") return "lang takes ja or en";
        // Only the option changes; launch() reads it, so a running game keeps its language until
        // it is started again.
        session_.options().language = rest == "ja" ? gv::Language::Japanese : gv::Language::English;
        return {};
    }
    if (word == "frame") {
        auto w = args.size() == 2 ? numberWithin(args[0], 1, kMaxFrameSide) : std::nullopt;
        auto h = args.size() == 2 ? numberWithin(args[1], 1, kMaxFrameSide) : std::nullopt;
        if (!w || !h) return "frame takes a width and a height of 1 to 16384 pixels";
        if (session_.isLaunched()) return "frame must come before launch";
        // A fraction is accepted and cut off, so 640.5 gives 640.
        session_.options().frameWidth = static_cast<int>(*w);
        session_.options().frameHeight = static_cast<int>(*h);
        return {};
    }
    if (word == "clock") {
        // The sign is taken off first and the rest must be at least 0, so "+-5" is refused. The
        // clock moves at once and no frame runs.
        if (rest.size() > 1 && (rest[0] == '+' || rest[0] == '-')) {
            auto seconds = numberWithin(rest.substr(1), 0, kMaxClockMove);
            if (!seconds) return "clock +N / -N takes seconds, at most 1e10";
            gv::Clock::advance(rest[0] == '+' ? *seconds : -*seconds);
            return {};
        }
        auto seconds = gv::Clock::parseLocalTime(rest);
        if (!seconds) return "clock takes YYYY-MM-DD HH:MM:SS, +N or -N, not \"" + rest + "\"";
        gv::Clock::setMicros(*seconds * 1000000);
        return {};
    }
    if (word == "set") {
        // Two splits leave the value with its inner and leading spaces: "name text A B" gives the
        // key "name", the kind "text" and the value "A B".
        auto [key, kindAndValue] = splitWord(rest);
        auto [kind, value] = splitWord(kindAndValue);
        if (key.empty()) return "set takes KEY int|text|bool VALUE";
        // Opens the store when launch has not done so yet, which lets a script prepare a saved
        // game. An error here is a refused --fresh-data.
        if (std::string error = session_.openStore(); !error.empty()) return error;
        auto& store = gv::KeyValueStore::shared();
        if (kind == "int") {
            // Bounded to int, because the value is cast for setInt().
            auto number = wholeWithin(value, INT_MIN, INT_MAX);
            if (!number)
                return "set " + key + " int needs a whole number from -2147483648 to 2147483647";
            store.setInt(key, static_cast<int>(*number));
        } else if (kind == "text") {
            store.setString(key, value);
        } else if (kind == "bool") {
            if (value != "0" && value != "1") return "set " + key + " bool needs 0 or 1";
            store.setBool(key, value == "1");
        } else {
            return "set takes KEY int|text|bool VALUE";
        }
        // Flushed for each set, so a write that fails is reported at its own line.
        if (!store.flush()) return "set " + key + ": the store did not keep it (see the log)";
        return {};
    }
    if (word == "launch") {
        if (session_.launch()) return {};
        std::string why = session_.launchFailure();
        std::replace(why.begin(), why.end(), '\n', ' ');  // one line, as every failure
        return "launch failed: " + why;
    }
    if (word == "quit") {
        session_.quit();
        return {};
    }
    if (word == "background" || word == "foreground") {
        if (!session_.isLaunched()) return word + " before launch";
        word == "background" ? session_.enterBackground() : session_.enterForeground();
        return {};
    }
    if (word == "wait") {
        auto seconds = args.size() == 1 ? numberWithin(args[0], 0, kMaxWait) : std::nullopt;
        if (!seconds)
            return "wait takes 0 to 86400 seconds (a day); clock +N moves the clock further";
        // A wait of 0 runs no frame. In the background this moves the clock without running the
        // game.
        session_.run(*seconds);
        return {};
    }
    // expect can look at the host or the store without a game. try passes because the command
    // inside it comes through here again and is tested by itself.
    if (!session_.isLaunched() && word != "expect" && word != "try")
        return word + " needs a launched game";
    if (word == "tap") {
        // Two numbers in range mean a point and anything else a node name: "tap 160 240" touches a
        // point, "tap okButton 2" the second match. A node whose name is a number can therefore
        // not be given an index.
        auto x = args.size() == 2 ? numberWithin(args[0], -kMaxCoordinate, kMaxCoordinate)
                                  : std::nullopt;
        auto y = args.size() == 2 ? numberWithin(args[1], -kMaxCoordinate, kMaxCoordinate)
                                  : std::nullopt;
        if (x && y) {
            // Scripts count in layout points, while touches need world ones; the offset lies
            // between the two.
            gv::Vec2 world =
                gv::Vec2(static_cast<float>(*x), static_cast<float>(*y)) + centringOffset();
            session_.touchDown(world);
            session_.touchUp(world);
            return {};
        }
        return tapNode(rest);
    }
    if (word == "drag") {
        const char* usage = "drag takes X1 Y1 X2 Y2 [SECONDS], at most 600 seconds";
        if (args.size() != 4 && args.size() != 5) return usage;
        std::vector<double> n;
        for (std::size_t i = 0; i < args.size(); ++i) {
            // The first four values are coordinates and the fifth is a duration, which may not be
            // negative.
            auto v = i < 4 ? numberWithin(args[i], -kMaxCoordinate, kMaxCoordinate)
                           : numberWithin(args[i], 0, kMaxDrag);
            if (!v) return usage;
            n.push_back(*v);
        }
        double seconds = n.size() == 5 ? n[4] : 0.3;
        gv::Vec2 from =
            gv::Vec2(static_cast<float>(n[0]), static_cast<float>(n[1])) + centringOffset();
        gv::Vec2 to =
            gv::Vec2(static_cast<float>(n[2]), static_cast<float>(n[3])) + centringOffset();
        // At least one step, so a drag of 0 seconds still runs a frame and the division below has
        // no zero. The usual 0.3 seconds give 18 steps.
        int steps = std::max(1, static_cast<int>(seconds * 60));
        session_.touchDown(from);
        // A frame runs before each move, so the game sees the finger travel over time. The last
        // step lands on the end point, where the touch is then lifted.
        for (int i = 1; i <= steps; ++i) {
            session_.frame(1.0f / 60);
            session_.touchMove(from + (to - from) * (static_cast<float>(i) / steps));
        }
        session_.touchUp(to);
        return {};
    }
    if (word == "back") {
        // A shown screen that is not a Layer is left alone, and the command still passes.
        if (auto* screen = dynamic_cast<gv::Layer*>(gv::Director::screenOf(gv::shownScene())))
            screen->keyBackClicked();
        return {};
    }
    if (word == "type") {
        gv::EditBox* box = gv::EditBox::focused();
        if (!box) return "no edit box has the focus";
        // Takes the rest of the line as it stands, inner spaces included.
        box->insertText(rest);
        return {};
    }
    if (word == "ok") return gv::message_box::dismissNewest() ? "" : "no message box is shown";
    if (word == "shot") {
        if (rest.empty()) return "shot takes a file name";
        // Drawn now, so the picture shows what the last command did even if no frame has run
        // since.
        director.drawFrame();
        return director.surface() && director.surface()->saveFrame(rest) ? ""
                                                                         : "could not save " + rest;
    }
    if (word == "boxes") {
        if (rest.empty()) return "boxes takes a file name";
        std::ofstream out(rest);
        out << namedBoxes().dump(1) << '\n';
        return out ? "" : "could not write " + rest;
    }
    if (word == "expect") {
        auto [first, more] = splitWord(rest);
        if (first == "not") return expect(more, true);
        return expect(rest, false);
    }
    if (word == "try") {
        // The error is dropped, so the script goes on either way, but whatever the command did
        // before failing remains.
        execute(rest);
        return {};
    }
    return "unknown command \"" + word + "\"";
}

// Touches the centre of the Nth visible match, counted from 1 in the order namedNodes() gives;
// without N it is the first.
std::string PlayScript::tapNode(const std::string& args) {
    auto parts = words(args);
    if (parts.empty() || parts.size() > 2) return "tap takes NAME [N] or X Y";
    int index = 1;
    if (parts.size() == 2) {
        auto n = wholeWithin(parts[1], 1, 1000000);
        if (!n) return "tap NAME N: N counts from 1";
        index = static_cast<int>(*n);
    }
    auto found = namedNodes(parts[0], true);
    // The index is at least 1, so this also catches an empty list before the element is read.
    if (static_cast<int>(found.size()) < index)
        return "no visible node named \"" + parts[0] + "\"" +
               (index > 1 ? " (match " + std::to_string(index) + ")" : "");
    // The box is already in world coordinates, so no centring offset is added, unlike for a tap on
    // a point.
    gv::Rect box = found[index - 1]->worldBoundingBox();
    gv::Vec2 centre(box.midX(), box.midY());
    session_.touchDown(centre);
    session_.touchUp(centre);
    return {};
}

// Each branch sets holds and found, and negation is applied once at the end. A malformed check
// returns its usage text at once, so "not" cannot turn it into a pass.
std::string PlayScript::expect(const std::string& rest, bool negated) {
    auto [what, args] = splitWord(rest);
    bool holds = false;
    std::string found;
    std::string fault;  // a bad pattern
    if (what == "screen") {
        gv::Node* screen = gv::Director::screenOf(gv::shownScene());
        found = screen ? screenClassName(screen) : "no screen";
        holds = found == args;
    } else if (what == "screens") {
        found = std::to_string(gv::Director::instance().sceneStackSize());
        holds = found == args;
    } else if (what == "store") {
        auto [key, value] = splitWord(args);
        if (key.empty()) return "expect store takes KEY VALUE";
        found = describeStore(key);
        holds = storeHolds(key, value);
    } else if (what == "host") {
        const auto& commands = session_.host().commands();
        holds = anyMatches(commands, args, fault);
        found = commands.empty() ? "no command" : "last: " + commands.back();
    } else if (what == "host-effect") {
        const auto& done = session_.host().effects().done();
        holds = anyMatches(done, args, fault);
        found = done.empty() ? "nothing done" : "last: " + done.back();
    } else if (what == "host-sequence") {
        // The commands were sent one right after the other, in this order.
        const auto& commands = session_.host().commands();
        // The commands are parted at whitespace, so one that contains a space cannot be named
        // here.
        auto wanted = words(args);
        // Slides a window over the record and stops at the first match; the bound keeps it from
        // reading past the end. With A B C recorded, "B C" matches at i = 1 and "A C" does not
        // match. With no commands given it holds at once.
        for (std::size_t i = 0; !holds && i + wanted.size() <= commands.size(); ++i)
            holds =
                std::equal(wanted.begin(), wanted.end(), commands.begin() + static_cast<long>(i));
        found = "commands:";
        for (const auto& c : commands) found += " " + c;
    } else if (what == "message") {
        auto boxes = gv::message_box::shown();
        // Without a key any message box will do. With one, some shown box must have exactly that
        // key's text in the game's strings, so the check need not spell the text out.
        if (args.empty()) {
            holds = !boxes.empty();
        } else {
            std::string wanted =
                session_.isLaunched() ? session_.app()->LocalizedString(args, "") : "";
            for (const auto& box : boxes) holds = holds || box.text == wanted;
        }
        found = boxes.empty() ? "no message box" : "newest: \"" + boxes.back().text + "\"";
    } else if (what == "visible" || what == "hidden") {
        auto all = namedNodes(args, false);
        bool visible = false;
        for (gv::Node* n : all) visible = visible || n->isVisibleInTree();
        // hidden needs the node to exist, so a misspelt name fails it. "not visible" also passes
        // when there is no such node.
        holds = what == "visible" ? visible : (!all.empty() && !visible);
        found = all.empty() ? "no node named " + args : (visible ? "visible" : "hidden");
    } else if (what == "count") {
        auto [name, number] = splitWord(args);
        auto wanted = wholeWithin(number, 0, 1000000);
        if (name.empty() || !wanted) return "expect count takes NAME N";
        const std::size_t visible = namedNodes(name, true).size();
        found = std::to_string(visible) + " visible";
        holds = static_cast<long long>(visible) == *wanted;
    } else if (what == "volume") {
        auto [channel, number] = splitWord(args);
        auto wanted = numberWithin(number, 0, 1);
        if ((channel != "music" && channel != "effects") || !wanted)
            return "expect volume takes music|effects and a volume from 0 to 1";
        const auto& audio = gv::AudioEngine::instance();
        const float volume =
            channel == "music" ? audio.backgroundMusicVolume() : audio.effectsVolume();
        std::ostringstream shown;
        shown << channel << " at " << volume;
        found = shown.str();
        // The volume is a float and the wanted number a double, so 0.3 is not equal in both and
        // needs a tolerance.
        holds = std::abs(volume - *wanted) < 0.001;
    } else if (what == "text") {
        auto [name, text] = splitWord(args);
        found = "no label or button named " + name;
        // The first node of that name that shows a text decides, even if it is hidden and a later
        // one would match.
        for (gv::Node* n : namedNodes(name, false)) {
            if (auto shown = shownText(n)) {
                found = "\"" + *shown + "\"";
                holds = anyMatches({*shown}, text, fault);
                break;
            }
        }
    } else if (what == "sound") {
        const auto& played = gv::AudioEngine::instance().playedPaths();
        // The path must be equal to a played one; "~" has no meaning here.
        holds = std::find(played.begin(), played.end(), args) != played.end();
        found = played.empty() ? "nothing played" : "last: " + played.back();
    } else {
        return "unknown expectation \"" + what + "\"";
    }
    // Comes before the negation, or "expect not" with a bad pattern would pass because nothing
    // matched.
    if (!fault.empty()) return fault;
    // Passes when the check holds without "not", or fails to hold with it.
    if (holds != negated) return {};
    return "expected " + std::string(negated ? "not " : "") + rest + ", found " + found;
}

}  // namespace glintvale::desktop
