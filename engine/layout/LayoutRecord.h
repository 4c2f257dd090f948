// Typed reading of layout-file values. Every reader returns nothing for a
// value of the wrong shape; the RecordReader also logs one line naming the
// file, the node and the property, so the caller just skips it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/Geometry.h"

namespace gv::layout {

using Json = nlohmann::json;

std::optional<float> parseNumber(const Json& v);
// A number of points, or "N%" of `whole`.
std::optional<float> parseLength(const Json& v, float whole);
// [x, y] numbers.
std::optional<Vec2> parsePoint(const Json& v);
// A number (both axes) or [x, y].
std::optional<Vec2> parseScale(const Json& v);
// "#rrggbb".
std::optional<Color3B> parseColor(const Json& v);
// [x, y, width, height] numbers.
std::optional<Rect> parseRect(const Json& v);

class RecordReader {
public:
    RecordReader(const Json& record, const std::string& file, std::string path)
        : record_(record), file_(file), path_(std::move(path)) {}

    // A reader of an object inside this record ("states.normal"), logging
    // under this record's name.
    RecordReader nested(const Json& record, const std::string& key) const {
        return RecordReader(record, file_, path_ + " " + key);
    }

    const Json& raw() const { return record_; }
    const std::string& path() const { return path_; }
    bool has(const char* key) const { return record_.contains(key); }

    std::optional<float> number(const char* key) const;
    std::optional<int> integer(const char* key) const;
    // A whole number from 0 to 255.
    std::optional<std::uint8_t> byte(const char* key) const;
    std::optional<bool> flag(const char* key) const;
    std::optional<std::string> text(const char* key) const;
    std::optional<Vec2> point(const char* key) const;
    std::optional<Vec2> scale(const char* key) const;
    std::optional<Color3B> color(const char* key) const;
    std::optional<Rect> rect(const char* key) const;
    // [w, h], each in points or "N%" of the parent's size.
    std::optional<Size> size(const char* key, const Size& parentSize) const;
    // [x, y], each in points or "N%" of the parent's size, measured from the
    // parent's corner named by "corner" (bottom left unless given).
    std::optional<Vec2> position(const Size& parentSize) const;

    // One log line about this record.
    void complain(const std::string& what) const;

private:
    template <class T>
    std::optional<T> checked(const char* key, std::optional<T> value, const char* shape) const;

    const Json& record_;
    const std::string& file_;
    std::string path_;
};

}  // namespace gv::layout
