#pragma once

#include <set>
#include <string>

namespace gv::tools {

// Adds every printable code point of UTF-8 text (controls are left out; bad
// byte sequences are skipped).
void addText(std::set<char32_t>& glyphs, const std::string& utf8);

// Adds a range written "3041-30FF" (hexadecimal, both ends included) or a
// single code point "301F"; false if it cannot be read.
bool addRange(std::set<char32_t>& glyphs, const std::string& range);

}  // namespace gv::tools
