/*
 * Gives a screen's runtime class name without its namespaces, or an empty string for null.
 */
#include "app/ScreenLayer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace glintvale {

std::string screenClassName(const gv::Node* screen) {
    if (!screen) return {};
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*screen).name();
    // The demangler allocates with malloc, and name already holds a copy.
    std::free(demangled);
    auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace glintvale
