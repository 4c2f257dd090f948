#include "layout/LayoutInterfaces.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/Log.h"

namespace gv {

namespace {

// "gv::Sprite" → "Sprite": the kinds are all ours.
std::string kindName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    return s.starts_with("gv::") ? s.substr(4) : s;
}

}  // namespace

void logWrongMemberKind(const char* owner, const std::string& memberName,
                        const std::type_info& expected, const Node* found) {
    logLine(std::string(owner) + ": layout member '" + memberName + "' should be a " +
            kindName(expected) + " but is a " + kindName(typeid(*found)) + "; left empty");
}

}  // namespace gv
