// The readable name of a class, for log lines: "gv::Sprite" reads "Sprite".
#pragma once

#include <string>
#include <typeinfo>

namespace gv {

// The demangled name without its namespaces.
std::string className(const std::type_info& type);

}  // namespace gv
