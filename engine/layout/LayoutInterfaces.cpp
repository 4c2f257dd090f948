/*
 * Logs one line when a layout member's node has the wrong class; both owner and found must be
 * non-null, as their dynamic types are read.
 */
#include "layout/LayoutInterfaces.h"

#include "core/Log.h"
#include "core/TypeName.h"

namespace gv {

void logWrongMemberKind(const Ref* owner, const std::string& memberName,
                        const std::type_info& expected, const Node* found) {
    logLine(className(typeid(*owner)) + ": layout member '" + memberName + "' should be a " +
            className(expected) + " but is a " + className(typeid(*found)) + "; left empty");
}

}  // namespace gv
