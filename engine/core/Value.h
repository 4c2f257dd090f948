// A dynamically typed value: what property lists, layout files and the game's
// data tables hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace gv {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, Vector, Map };

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(std::int64_t{i}) {}
    Value(std::int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(ValueVector v) : v_(std::move(v)) {}
    Value(ValueMap m) : v_(std::move(m)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Conversions never fail: a text is parsed as a number where a number is
    // asked for ("12" → 12, anything unparsable → 0), numbers and booleans
    // print as text, and anything else gives the empty or zero value.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    std::string asString() const;

    // The held container, or an empty one for any other kind.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    ValueVector& vectorRef();  // turns the value into a vector if it is not one
    ValueMap& mapRef();        // turns the value into a map if it is not one

    // Map lookup; a null value when absent or when this is not a map.
    const Value& operator[](const std::string& key) const;
    bool has(const std::string& key) const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueVector, ValueMap> v_;
};

}  // namespace gv
