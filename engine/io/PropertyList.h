// Property lists (XML or binary) as Values: dictionaries become ValueMap,
// arrays ValueVector; strings, integers, reals and booleans keep their kind;
// a date becomes its Unix time in whole seconds and data its raw bytes as a
// string.
#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

namespace gv {

// `nameForLog` names the source in the log line written when the bytes are
// not a property list.
std::optional<Value> parsePropertyList(const std::string& bytes, const std::string& nameForLog);
// Resolves `name` through FileUtils; a missing file is logged as well.
std::optional<Value> readPropertyList(const std::string& name);

}  // namespace gv
