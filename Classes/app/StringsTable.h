// The per-language strings table ("Localizable.strings"): key → text.
#pragma once

#include <map>
#include <string>

namespace glintvale {

class StringsTable {
public:
    // Parses the bytes of a strings file. Each line with an "=" defines a
    // key: the text before the "=" minus the one character right before it,
    // trimmed of spaces and double quotes; the value is what follows, with
    // leading spaces and quotes and trailing spaces, quotes and semicolons
    // removed, and every yen-sign-n pair turned into a line feed. The first
    // definition of a key wins; lines without "=" are skipped (a line that
    // is neither blank nor a comment is logged, naming the file).
    static StringsTable parse(const std::string& bytes, const std::string& fileName);

    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }
    // The text of key, or fallback when absent.
    std::string lookup(const std::string& key, const std::string& fallback) const;
    // Every key and its text, for checks over a whole table.
    const std::map<std::string, std::string>& texts() const { return texts_; }

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace glintvale
