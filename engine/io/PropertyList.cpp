/*
 * Property-list bytes are parsed by libplist into a temporary tree, which is then copied depth
 * first into Values that do not depend on it. Reading by name loads the bytes and passes them to
 * the same parser as bytes already in memory. A failed load, a failed parse or too deep nesting
 * gives nullopt for the whole document, never a partial result, and writes a log line.
 */
#include "io/PropertyList.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "core/Log.h"
#include "io/FileUtils.h"

namespace gv {

namespace {
// Property-list dates count from 2001-01-01 UTC.
constexpr std::int64_t kPlistEpochInUnixSeconds = 978307200;
// Containers nested deeper than this make the file unreadable: the
// conversion, and every copy of the result, is a recursion.
constexpr int kMaxDepth = 64;

// Null for a node nested deeper than kMaxDepth.
std::optional<Value> toValue(plist_t node, int depth) {
    // The root counts as depth 1, so a node at 64 still converts and one at 65, even a plain
    // string, gives nullopt, which every enclosing container passes up.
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
            // The cast restores the sign: a value with all 64 bits set becomes -1.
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
            // The pointer leads into the tree, which is freed when parsePropertyList returns, so
            // the characters must be copied here.
            const char* s = plist_get_string_ptr(node, &length);
            return Value(s ? std::string(s, length) : std::string());
        }
        case PLIST_DATA: {
            std::uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            // The explicit length keeps zero bytes inside the data.
            return Value(bytes ? std::string(bytes, length) : std::string());
        }
        case PLIST_DATE: {
            std::int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // A stored 86400 gives 978393600, one day after the epoch. The sum is 64-bit, so late
            // dates do not overflow, and the microseconds are dropped.
            return Value(kPlistEpochInUnixSeconds + sec);
        }
        case PLIST_ARRAY: {
            ValueVector items;
            std::uint32_t n = plist_array_get_size(node);
            items.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                auto item = toValue(plist_array_get_item(node, i), depth + 1);
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return Value(std::move(items));
        }
        case PLIST_DICT: {
            ValueMap map;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            bool tooDeep = false;
            for (;;) {
                char* key = nullptr;
                plist_t item = nullptr;
                // libplist allocates the key for the caller to free, while the item still belongs
                // to the dictionary. A null item marks the end.
                plist_dict_next_item(node, it, &key, &item);
                if (!item) break;
                auto value = toValue(item, depth + 1);
                if (value) map.emplace(key ? key : "", std::move(*value));
                std::free(key);
                // Leaving through a flag instead of returning lets the iterator be freed on both
                // paths.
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
            return Value();
    }
}
}  // namespace

std::optional<Value> parsePropertyList(const std::string& bytes, const std::string& nameForLog) {
    // The parser takes a 32-bit length. Without this limit, a size of 4294967296 + 10 would be
    // cast to 10 and only the first ten bytes parsed.
    if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        logLine(nameForLog + ": not a property list (" + (bytes.empty() ? "empty" : "too large") +
                ")");
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (!root) {
        bool binary = plist_is_binary(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        logLine(nameForLog + ": malformed " + (binary ? "binary" : "XML") + " property list");
        return std::nullopt;
    }
    // Frees the tree on every return from here on.
    std::unique_ptr<void, void (*)(plist_t)> owner(root, plist_free);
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
    return parsePropertyList(*bytes, FileUtils::instance().fullPathForFilename(name));
}

}  // namespace gv
