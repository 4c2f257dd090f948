/*
 * Turns the bytes of an XML or binary property list into a tree of Values by way of libplist. A
 * request by file name first loads the bytes through FileUtils and then joins the path used for
 * bytes already in memory. There the format is detected, a matching scan measures nesting on the
 * raw bytes, and only then does the library build its tree, which a recursive conversion copies
 * into Values. The scans answer only whether nesting is too deep; malformed input gets "no" from
 * them and is left for the library to reject. A failure at any stage gives nullopt and a log line.
 */
#include "io/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "io/FileUtils.h"

namespace gv {

namespace {
// Property-list dates count from 2001-01-01 UTC.
constexpr std::int64_t kPlistEpochInUnixSeconds = 978307200;
// Containers nested deeper than this make the file unreadable: the
// conversion, and every copy of the result, is a recursion.
constexpr int kMaxDepth = 64;

// Whether XML text nests <array> and <dict> deeper than kMaxDepth. Tags in
// comments, CDATA and declarations do not count; a file this cannot follow
// is left to the parser to refuse.
bool xmlTooDeep(const std::string& xml) {
    int depth = 0;
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const std::string_view rest = std::string_view(xml).substr(at);
        if (rest.starts_with("<!--")) {
            at = xml.find("-->", at);
        } else if (rest.starts_with("<![CDATA[")) {
            at = xml.find("]]>", at);
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            at = xml.find('>', at);
        } else {
            const std::size_t end = xml.find('>', at);
            if (end == std::string::npos) return false;
            const std::string_view tag = std::string_view(xml).substr(at + 1, end - at - 1);
            const bool closing = tag.starts_with('/');
            const std::string_view name =
                tag.substr(closing ? 1 : 0, tag.find_first_of(" \t\r\n/", 1));
            // A self-closing `<dict/>` holds nothing, so it leaves the depth alone. The 65th
            // container open at once ends the scan.
            if ((name == "array" || name == "dict") && !tag.ends_with('/')) {
                depth += closing ? -1 : 1;
                if (depth > kMaxDepth) return true;
            }
            at = end;
        }
        // A construct with no end leaves `at` at npos. This must be caught before the loop adds 1,
        // which would wrap to 0 and scan the text from the start again, forever.
        if (at == std::string::npos) return false;
    }
    return false;
}

// Whether a binary property list nests arrays, sets or dictionaries deeper
// than kMaxDepth, following the object references from the top object
// without recursion. A file whose tables do not add up is left to the
// parser to refuse.
bool binaryTooDeep(const std::string& bytes) {
    constexpr std::size_t kHeader = 8, kTrailer = 32;
    if (bytes.size() < kHeader + kTrailer) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // Reads a big-endian integer of 1 to 8 bytes, so bytes 01 02 give 258. Comparing `size - at`
    // with the width, once `at` is known to be within the file, avoids a sum that could overflow.
    auto number = [&](std::size_t at, std::size_t width) -> std::optional<std::uint64_t> {
        if (width == 0 || width > 8 || at > size || size - at < width) return std::nullopt;
        std::uint64_t n = 0;
        for (std::size_t i = 0; i < width; ++i) n = n << 8 | data[at + i];
        return n;
    };
    const unsigned char* trailer = data + size - kTrailer;
    const std::size_t offsetSize = trailer[6], refSize = trailer[7];
    const auto count = number(size - kTrailer + 8, 8), top = number(size - kTrailer + 16, 8),
               table = number(size - kTrailer + 24, 8);
    // The object count sizes the height table below, so it is bounded by the file size first.
    // Dividing the room after the table's start by the entry size shows that every offset lies
    // inside the file: with 100 bytes, a table at 60 and 1-byte offsets, a count of 41 is refused.
    if (!count || !top || !table || *count > size || *top >= *count || offsetSize == 0 ||
        offsetSize > 8 || refSize == 0 || refSize > 8 || *table > size ||
        (size - *table) / offsetSize < *count)
        return false;
    auto objectAt = [&](std::uint64_t object) {
        return number(static_cast<std::size_t>(*table + object * offsetSize), offsetSize);
    };
    // The references an object holds (keys and values of a dictionary alike).
    struct Refs {
        std::size_t first = 0, count = 0;
    };
    auto refsOf = [&](std::uint64_t object) -> std::optional<Refs> {
        const auto at = objectAt(object);
        if (!at || *at >= size) return std::nullopt;
        // The high half of the marker byte is the kind; anything but an array, set or dictionary
        // is a leaf with no references. The low half is the count, or 0xF when an integer object
        // with the real count follows: AF 10 14 is an array of 20 whose references start three
        // bytes after the marker.
        const unsigned kind = data[*at] >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return Refs{};
        std::size_t first = static_cast<std::size_t>(*at) + 1;
        std::uint64_t n = data[*at] & 0xF;
        if (n == 0xF) {
            if (first >= size || data[first] >> 4 != 0x1) return std::nullopt;
            const auto wide = number(first + 1, std::size_t{1} << (data[first] & 0xF));
            if (!wide) return std::nullopt;
            first += 1 + (std::size_t{1} << (data[first] & 0xF));
            n = *wide;
        }
        // A dictionary has one reference for each key and one for each value, so marker D3 means
        // six.
        if (kind == 0xD) n *= 2;
        if (first > size || n > (size - first) / refSize) return std::nullopt;
        return Refs{first, static_cast<std::size_t>(n)};
    };
    // The height of each object (a leaf is 1), worked out depth first from
    // the top object without recursion; each object is measured once, so a
    // shared one costs nothing more, and a cycle is left to the parser.
    constexpr int kMeasuring = -1;
    // Zero means not reached yet, kMeasuring means on the current path, and a positive number is a
    // finished height.
    std::vector<int> height(static_cast<std::size_t>(*count));
    struct Frame {
        std::uint64_t object;
        Refs refs;
        std::size_t next = 0;
        int tallestChild = 0;
    };
    std::vector<Frame> path;
    auto enter = [&](std::uint64_t object) -> bool {
        const auto refs = refsOf(object);
        if (!refs) return false;
        height[object] = kMeasuring;
        path.push_back({object, *refs});
        return true;
    };
    if (!enter(*top)) return false;
    while (!path.empty()) {
        // The path holds one frame per level from the top object down, leaves included, so its
        // length is the current depth.
        if (static_cast<int>(path.size()) > kMaxDepth) return true;
        // This reference dies when `enter` grows the vector or the frame is popped, so it must not
        // be used after either.
        Frame& frame = path.back();
        if (frame.next == frame.refs.count) {
            const int measured = frame.tallestChild + 1;
            // The path length alone misses shared objects, which are not entered twice. If one of
            // height 40 is met again below 30 further containers, the path stays short while the
            // heights climb from 41 past 64.
            if (measured > kMaxDepth) return true;
            height[frame.object] = measured;
            path.pop_back();
            if (!path.empty())
                path.back().tallestChild = std::max(path.back().tallestChild, measured);
            continue;
        }
        const auto child = number(frame.refs.first + frame.next++ * refSize, refSize);
        // A child still being measured is its own ancestor, which means a cycle.
        if (!child || *child >= *count || height[*child] == kMeasuring) return false;
        if (height[*child] > 0)
            frame.tallestChild = std::max(frame.tallestChild, height[*child]);
        else if (!enter(*child))
            return false;
    }
    return false;
}

// Null for a node nested deeper than kMaxDepth.
std::optional<Value> toValue(plist_t node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return Value(b != 0);
        }
        case PLIST_UINT: {
            // Negative integers are kept in two's complement.
            std::uint64_t u = 0;
            plist_get_uint_val(node, &u);
            // All 64 bits set therefore reads as -1.
            return Value(static_cast<std::int64_t>(u));
        }
        case PLIST_UID: {
            std::uint64_t u = 0;
            plist_get_uid_val(node, &u);
            return Value(static_cast<std::int64_t>(u));
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            return Value(d);
        }
        case PLIST_STRING:
        case PLIST_KEY: {
            std::uint64_t length = 0;
            const char* s = plist_get_string_ptr(node, &length);
            // The explicit length keeps any zero bytes, and the copy outlives the library's tree,
            // which owns the pointer.
            return Value(s ? std::string(s, length) : std::string());
        }
        case PLIST_DATA: {
            std::uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            return Value(bytes ? std::string(bytes, length) : std::string());
        }
        case PLIST_DATE: {
            std::int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // The sum is 64-bit, so late dates do not overflow; 86400 seconds gives 978393600.
            // Microseconds are dropped.
            return Value(kPlistEpochInUnixSeconds + sec);
        }
        case PLIST_ARRAY: {
            ValueVector items;
            std::uint32_t n = plist_array_get_size(node);
            items.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                auto item = toValue(plist_array_get_item(node, i), depth + 1);
                // One item too deep fails the whole conversion; the result is never a tree with
                // parts left out.
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return Value(std::move(items));
        }
        case PLIST_DICT: {
            ValueMap map;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            // The library allocates the iterator and each key for the caller to free, so a failure
            // leaves the loop through this flag instead of returning at once. Items still belong
            // to the tree and are not freed here.
            bool tooDeep = false;
            for (;;) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, it, &key, &item);
                if (!item) break;
                auto value = toValue(item, depth + 1);
                if (value) map.emplace(key ? key : "", std::move(*value));
                std::free(key);
                if (!value) {
                    tooDeep = true;
                    break;
                }
            }
            std::free(it);
            if (tooDeep) return std::nullopt;
            return Value(std::move(map));
        }
        default:
            // Any other node kind becomes a default Value and does not fail the file.
            return Value();
    }
}
}  // namespace

std::optional<Value> parsePropertyList(const std::string& bytes, const std::string& nameForLog) {
    // The library takes a 32-bit length; without this limit the casts below would cut a larger
    // size short.
    if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        logLine(nameForLog + ": not a property list (" + (bytes.empty() ? "empty" : "too large") +
                ")");
        return std::nullopt;
    }
    // The library builds and frees its tree by recursion: a file nested
    // deeper than we read at all never reaches it.
    const bool binary = plist_is_binary(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    if (binary ? binaryTooDeep(bytes) : xmlTooDeep(bytes)) {
        logLine(nameForLog + ": containers nested deeper than " + std::to_string(kMaxDepth) +
                " levels; the file is not read");
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (!root) {
        logLine(nameForLog + ": malformed " + (binary ? "binary" : "XML") + " property list");
        return std::nullopt;
    }
    // Frees the library's tree on every return from here on.
    std::unique_ptr<void, void (*)(plist_t)> owner(root, plist_free);
    // The limit can still be hit here: the XML scan counts only containers, while this counts
    // leaves too, so a string inside 64 nested arrays passes the scan and is refused at depth 65.
    auto value = toValue(root, 1);
    if (!value)
        logLine(nameForLog + ": containers nested deeper than " + std::to_string(kMaxDepth) +
                " levels; the file is not read");
    return value;
}

std::optional<Value> readPropertyList(const std::string& name) {
    auto bytes = FileUtils::instance().readFile(name);
    if (!bytes) {
        logLine(name + ": property list file not found or unreadable");
        return std::nullopt;
    }
    // The resolved path serves only the log lines; the bytes are already loaded.
    return parsePropertyList(*bytes, FileUtils::instance().fullPathForFilename(name));
}

}  // namespace gv
