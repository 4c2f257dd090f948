/*
 * Turns the raw bytes of a strings file into a map in one forward pass, then answers lookups from
 * that map. The parser cuts the bytes into lines, splits each at its first "=", and cleans the two
 * halves with the small helpers before storing them. No method changes the map afterwards.
 */
#include "app/StringsTable.h"

#include "core/Log.h"

namespace glintvale {

namespace {
// "¥n": the yen sign U+00A5 in UTF-8, then the letter n.
const std::string kYenN = "\xC2\xA5n";

std::string trimKey(std::string s) {
    auto strip = [](char c) { return c == ' ' || c == '"'; };
    std::size_t b = 0, e = s.size();
    while (b < e && strip(s[b])) ++b;
    while (e > b && strip(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string trimValue(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '"')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '"' || s[e - 1] == ';')) --e;
    return s.substr(b, e - b);
}

// In one pass: replacing in place would move the rest of the text at each
// mark.
std::string expandLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // Everything before from is already copied or was a mark; the tail after the last mark is
    // appended behind the loop.
    std::size_t from = 0;
    for (std::size_t at = s.find(kYenN); at != std::string::npos; at = s.find(kYenN, from)) {
        out.append(s, from, at - from);
        out += '\n';
        from = at + kYenN.size();
    }
    out.append(s, from);
    return out;
}

bool isBlankOrComment(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return true;
    // compare clamps its length at the end of the line, so a line of one character is fine here. A
    // leading "*" covers the inner lines of a block comment.
    return line.compare(first, 2, "//") == 0 || line.compare(first, 2, "/*") == 0 ||
           line[first] == '*';
}
}  // namespace

StringsTable StringsTable::parse(const std::string& bytes, const std::string& fileName) {
    StringsTable table;
    std::size_t start = 0;
    int lineNumber = 0;
    // With "<=" an empty input still runs once, and a final line feed yields one last empty line,
    // which is passed over as blank. After the last line start is size + 1, which ends the loop.
    while (start <= bytes.size()) {
        ++lineNumber;
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            if (!isBlankOrComment(line))
                gv::logLine(fileName + ":" + std::to_string(lineNumber) +
                            ": no \"=\" in this line; skipped");
            continue;
        }
        // The character right before "=" is always dropped (normally the
        // space or closing quote after the key).
        std::string key = trimKey(line.substr(0, eq == 0 ? 0 : eq - 1));
        // For the line "Hour" = "hr"; with its quotes, the key becomes Hour and the value hr,
        // without quotes or semicolon.
        std::string value = expandLineBreaks(trimValue(line.substr(eq + 1)));
        // emplace leaves an existing entry alone, which is what makes the first definition win.
        table.texts_.emplace(std::move(key), std::move(value));
    }
    return table;
}

std::string StringsTable::lookup(const std::string& key, const std::string& fallback) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? fallback : it->second;
}

}  // namespace glintvale
