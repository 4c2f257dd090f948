// Where a line of Japanese may break. ICU's dictionary finds the words; a
// phrase is a word with the particles and endings that follow it (the words
// written wholly in hiragana; one of two letters or more after a particle
// begins a phrase), and ICU's line rules keep closing marks and small kana
// off the start of a line. Between two phrases goes kBreakMark,
// which the game's labels break at and never draw.
#pragma once

#include <string>
#include <string_view>

namespace gv::tools {

// U+200B ZERO WIDTH SPACE, in UTF-8.
inline constexpr std::string_view kBreakMark = "\xE2\x80\x8B";

// The text with a mark between every two phrases of its Japanese. Line
// breaks ("\n" and the strings tables' "¥n") and spaces already break, so no
// mark goes next to them; placeholders filled in at run time ("%s", "%2$s",
// "%d", "@name1", "@name2") are whole words. Text without Japanese, and text
// already marked, comes back unchanged.
std::string markPhrases(std::string_view utf8);

}  // namespace gv::tools
