/*
 * Converts a held value by switching on the variant's current kind. The bool and double
 * conversions fall back on asInt64 for kinds they do not treat themselves, and asInt narrows its
 * result. Container access of the wrong kind and lookups of a missing key return references to
 * shared constants.
 */
#include "core/Value.h"

#include <cstdlib>

namespace gv {

namespace {
// These live as long as the program, so the accessors can return a reference even when the value
// holds nothing suitable.
const Value kNull;
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
}  // namespace

bool Value::asBool() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_);
        case Type::Int:
            return std::get<std::int64_t>(v_) != 0;
        case Type::Real:
            return std::get<double>(v_) != 0.0;
        case Type::String: {
            const auto& s = std::get<std::string>(v_);
            // Besides the three exact words, a nonzero leading integer counts as true: "1" and
            // "12x" are true, "TRUE" and "0.5" are false.
            return s == "true" || s == "YES" || s == "yes" || asInt64() != 0;
        }
        default:
            return false;
    }
}

std::int64_t Value::asInt64() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Type::Int:
            return std::get<std::int64_t>(v_);
        case Type::Real:
            return static_cast<std::int64_t>(std::get<double>(v_));
        case Type::String:
            // Reading stops at the first character that is not part of a base 10 integer, so "3.7"
            // gives 3; a number too large is clamped to the 64-bit limit.
            return std::strtoll(std::get<std::string>(v_).c_str(), nullptr, 10);
        default:
            return 0;
    }
}

int Value::asInt() const {
    return static_cast<int>(asInt64());
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Real:
            return std::get<double>(v_);
        case Type::String:
            return std::strtod(std::get<std::string>(v_).c_str(), nullptr);
        default:
            return static_cast<double>(asInt64());
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<std::int64_t>(v_));
        case Type::Real: {
            // to_string prints six decimals: 2.5 arrives as 2.500000 and is cut to 2.5, while 3.0
            // loses its point too and reads 3. Digits past the sixth decimal are rounded away.
            std::string s = std::to_string(std::get<double>(v_));
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
            return s;
        }
        case Type::String:
            return std::get<std::string>(v_);
        default:
            return {};
    }
}

const ValueVector& Value::asVector() const {
    return type() == Type::Vector ? std::get<ValueVector>(v_) : kEmptyVector;
}

const ValueMap& Value::asMap() const {
    return type() == Type::Map ? std::get<ValueMap>(v_) : kEmptyMap;
}

ValueVector& Value::vectorRef() {
    // Whatever else was held is discarded, so calling this on a map loses its entries.
    if (type() != Type::Vector) v_ = ValueVector{};
    return std::get<ValueVector>(v_);
}

ValueMap& Value::mapRef() {
    if (type() != Type::Map) v_ = ValueMap{};
    return std::get<ValueMap>(v_);
}

// Nothing is inserted for a missing key, unlike with std::map. A key that holds a null value looks
// the same as an absent one here; has tells them apart.
const Value& Value::operator[](const std::string& key) const {
    const auto& m = asMap();
    auto it = m.find(key);
    return it == m.end() ? kNull : it->second;
}

bool Value::has(const std::string& key) const {
    return asMap().count(key) != 0;
}

}  // namespace gv
