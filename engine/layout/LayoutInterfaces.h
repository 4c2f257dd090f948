// What the document root (the custom-class node at the top of a layout file,
// usually a screen) implements to take part in reading: it is given the named
// members, asked for button handlers and told when the whole file is read.
#pragma once

#include <string>
#include <typeinfo>

#include "core/Ref.h"
#include "scene/Node.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace gv {

class NodeLoader;

class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;
    // `target` is the document root. Return true when the member was taken.
    virtual bool onAssignMember(Ref* target, const std::string& memberName, Node* node) = 0;
};

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    // An empty function for a name the root does not know.
    virtual MenuItem::Callback onResolveMenuItemSelector(Ref* target, const std::string& name) = 0;
    virtual ControlButton::Handler onResolveControlSelector(Ref* target,
                                                            const std::string& name) = 0;
};

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    // Called once on the root after every node of the file exists and every
    // member is bound.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

// Writes the one line about a member of the wrong kind, naming the owner's
// class.
void logWrongMemberKind(const Ref* owner, const std::string& memberName,
                        const std::type_info& expected, const Node* found);

// The body of a member assigner's match: stores `node` in `slot` when it is a
// T, otherwise logs the mismatch and stores null. Always reports the member
// as handled.
template <class T>
bool bindMember(RefPtr<T>& slot, Node* node, const std::string& memberName, const Ref* owner) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed && node) logWrongMemberKind(owner, memberName, typeid(T), node);
    slot = typed;
    return true;
}

}  // namespace gv
