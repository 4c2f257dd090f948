// Line breaking shared by both kinds of label. SDL_ttf only wraps at spaces,
// and Japanese text has none, so lines are broken here: at "\n" always; to a
// width, Latin words at spaces (a word wider than the line between
// characters) and CJK text between any two characters, never starting a line
// with closing punctuation, a prolonged-sound mark or a small kana.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gv::text {

std::u32string decodeUtf8(std::string_view utf8);  // invalid bytes become U+FFFD
std::string encodeUtf8(std::u32string_view text);

// The width of a run of text, in whatever unit `width` is given in.
using MeasureFn = std::function<float(std::u32string_view)>;

// The lines of `text`; width <= 0 breaks only at "\n". Spaces where a line
// was wrapped are dropped. Empty text has no lines.
std::vector<std::u32string> wrapLines(std::u32string_view text, float width,
                                      const MeasureFn& measure);

}  // namespace gv::text
