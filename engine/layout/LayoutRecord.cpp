/*
 * Converts JSON values to typed layout values in two layers. The parse functions only judge the
 * shape of a value and stay silent. The RecordReader methods look a key up, return nothing quietly
 * when it is absent, and pass the parsed result through checked, which logs a value of the wrong
 * shape. A caller therefore can't tell absent from malformed, and treats both as "leave the node
 * as it is".
 */
#include "layout/LayoutRecord.h"

#include <cstdlib>

#include "core/Log.h"

namespace gv::layout {

std::optional<float> parseNumber(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
}

// For "50%" of 320, strtof reads 50 and stops at the percent sign, which is where end must be, and
// the result is 160. In "5x%" it stops at the x, so the value is refused. The size test rules out
// a lone "%".
std::optional<float> parseLength(const Json& v, float whole) {
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() < 2 || s.back() != '%') return std::nullopt;
    char* end = nullptr;
    float percent = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() - 1) return std::nullopt;
    return whole * percent / 100.0f;
}

std::optional<Vec2> parsePoint(const Json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return std::nullopt;
    return Vec2(v[0].get<float>(), v[1].get<float>());
}

std::optional<Vec2> parseScale(const Json& v) {
    if (v.is_number()) return Vec2(v.get<float>(), v.get<float>());
    return parsePoint(v);
}

// Shorthand such as "#fff" fails the length test. "#ff8000" parses to 0xff8000; the shifts and the
// narrowing casts keep one byte each, giving 255, 128 and 0.
std::optional<Color3B> parseColor(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    char* end = nullptr;
    unsigned long rgb = std::strtoul(s.c_str() + 1, &end, 16);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return Color3B{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb)};
}

std::optional<Rect> parseRect(const Json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    for (const auto& n : v)
        if (!n.is_number()) return std::nullopt;
    return Rect(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
}

void RecordReader::complain(const std::string& what) const {
    logLine("layout " + file_ + ": " + path_ + ": " + what);
}

// Call this only once the key is known to be present; otherwise every optional property left out
// of a file would be logged as malformed.
template <class T>
std::optional<T> RecordReader::checked(const char* key, std::optional<T> value,
                                       const char* shape) const {
    if (!value) complain(std::string("'") + key + "' should be " + shape + "; skipped");
    return value;
}

// The has test must come first here and in the methods below: operator[] on a const JSON object
// requires the key to exist. A key set to null counts as present and is logged.
std::optional<float> RecordReader::number(const char* key) const {
    if (!has(key)) return std::nullopt;
    return checked(key, parseNumber(record_[key]), "a number");
}

// The JSON type decides, not the value: 3 is accepted, while 3.0 is stored as a floating-point
// number and refused.
std::optional<int> RecordReader::integer(const char* key) const {
    if (!has(key)) return std::nullopt;
    const Json& v = record_[key];
    return checked(key, v.is_number_integer() ? std::optional<int>(v.get<int>()) : std::nullopt,
                   "a whole number");
}

// Out-of-range values are refused, not clamped: 255 is taken, 256 is logged and skipped.
std::optional<std::uint8_t> RecordReader::byte(const char* key) const {
    if (!has(key)) return std::nullopt;
    const Json& v = record_[key];
    bool ok = v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 255;
    return checked(key, ok ? std::optional<std::uint8_t>(v.get<int>()) : std::nullopt,
                   "a whole number from 0 to 255");
}

std::optional<bool> RecordReader::flag(const char* key) const {
    if (!has(key)) return std::nullopt;
    const Json& v = record_[key];
    return checked(key, v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt,
                   "true or false");
}

std::optional<std::string> RecordReader::text(const char* key) const {
    if (!has(key)) return std::nullopt;
    const Json& v = record_[key];
    return checked(key,
                   v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt,
                   "a text");
}

std::optional<Vec2> RecordReader::point(const char* key) const {
    if (!has(key)) return std::nullopt;
    return checked(key, parsePoint(record_[key]), "[x, y]");
}

std::optional<Vec2> RecordReader::scale(const char* key) const {
    if (!has(key)) return std::nullopt;
    return checked(key, parseScale(record_[key]), "a number or [x, y]");
}

std::optional<Color3B> RecordReader::color(const char* key) const {
    if (!has(key)) return std::nullopt;
    return checked(key, parseColor(record_[key]), "\"#rrggbb\"");
}

std::optional<Rect> RecordReader::rect(const char* key) const {
    if (!has(key)) return std::nullopt;
    return checked(key, parseRect(record_[key]), "[x, y, width, height]");
}

// Points and percentages may be mixed: ["50%", 40] in a parent 320 wide gives 160 by 40. One bad
// axis discards both.
std::optional<Size> RecordReader::size(const char* key, const Size& parentSize) const {
    if (!has(key)) return std::nullopt;
    const Json& v = record_[key];
    std::optional<Size> result;
    if (v.is_array() && v.size() == 2) {
        auto w = parseLength(v[0], parentSize.width), h = parseLength(v[1], parentSize.height);
        if (w && h) result = Size(*w, *h);
    }
    return checked(key, result, "[width, height] in points or \"N%\"");
}

// The offsets run inwards from the chosen corner: [10, 20] from topRight in a 320 by 480 parent
// gives (310, 460). Percentages are resolved first, so "25%" from bottomRight is 80 points in, at
// x 240. The corner is read only when the position is valid, and one that is not a text is logged
// and counts as bottomLeft.
std::optional<Vec2> RecordReader::position(const Size& parentSize) const {
    if (!has("position")) return std::nullopt;
    const Json& v = record_["position"];
    std::optional<Vec2> p;
    if (v.is_array() && v.size() == 2) {
        auto x = parseLength(v[0], parentSize.width), y = parseLength(v[1], parentSize.height);
        if (x && y) p = Vec2(*x, *y);
    }
    if (!checked("position", p, "[x, y] in points or \"N%\"")) return std::nullopt;
    auto corner = text("corner");
    if (!corner || *corner == "bottomLeft") return p;
    if (*corner == "bottomRight") return Vec2(parentSize.width - p->x, p->y);
    if (*corner == "topLeft") return Vec2(p->x, parentSize.height - p->y);
    if (*corner == "topRight") return Vec2(parentSize.width - p->x, parentSize.height - p->y);
    complain("unknown corner '" + *corner + "'; measured from the bottom left");
    return p;
}

}  // namespace gv::layout
