// Line breaking shared by both kinds of label. SDL_ttf only wraps at spaces,
// and Japanese text has none, so lines are broken here: at "\n" always; to a
// width, Latin words at spaces and Japanese between phrases. The build marks
// the phrases of the game's Japanese texts with kBreakMarkUtf8 (tools/phrasemark);
// in a text that holds marks, Japanese breaks only there, so a name or number
// filled in at run time stays whole. Unmarked CJK text breaks between any two
// characters. Either way no line starts with closing punctuation, a
// prolonged-sound mark or a small kana, or ends with an opening bracket; a
// phrase or word wider than the line breaks between characters. A last line
// of one word, one phrase or two characters takes more of the line above it
// where the two still fit. Marks are never drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gv::text {

// U+200B ZERO WIDTH SPACE: a place where a line may break.
inline constexpr std::string_view kBreakMarkUtf8 = "\xE2\x80\x8B";

std::u32string decodeUtf8(std::string_view utf8);  // invalid bytes become U+FFFD
std::string encodeUtf8(std::u32string_view text);

// The width of a run of text, in whatever unit `width` is given in.
using MeasureFn = std::function<float(std::u32string_view)>;

// The lines of `text`, without marks; width <= 0 breaks only at "\n". Spaces
// where a line was wrapped are dropped. Empty text has no lines.
std::vector<std::u32string> wrapLines(std::u32string_view text, float width,
                                      const MeasureFn& measure);

// The text as a player reads it: without break marks.
std::string withoutBreakMarks(std::string_view utf8);

}  // namespace gv::text
