/*
 * Lists nodes from front to back so that they can be looked up by name. shownNodes puts the
 * overlay ahead of the scene chosen by shownScene, and findNamedNodes filters that list, so its
 * first hit is the frontmost match. The pointers are borrowed from the live tree.
 */
#include "scene/NodeSearch.h"

#include "core/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

namespace gv {

namespace {
// Runs Node::visit's order backwards: children at z -1, 0 and 2 come out as 2, 0, the node, -1.
void collectTopmostFirst(Node* node, std::vector<Node*>& out) {
    node->sortChildren();
    const auto& kids = node->children();
    std::size_t firstFront = 0;
    while (firstFront < kids.size() && kids[firstFront]->zOrder() < 0) ++firstFront;
    for (std::size_t i = kids.size(); i-- > firstFront;) collectTopmostFirst(kids[i].get(), out);
    out.push_back(node);
    for (std::size_t i = firstFront; i-- > 0;) collectTopmostFirst(kids[i].get(), out);
}
}  // namespace

Scene* shownScene() {
    auto& director = Director::instance();
    Scene* scene = director.nextScene() ? director.nextScene() : director.runningScene();
    // The cast of a null scene gives null, so without any scene shownNodes lists the overlay
    // alone.
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) scene = t->inScene();
    return scene;
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> all;
    collectTopmostFirst(Director::instance().overlay(), all);
    if (Scene* scene = shownScene()) collectTopmostFirst(scene, all);
    return all;
}

std::vector<Node*> findNamedNodes(const std::string& name, bool visibleOnly) {
    std::vector<Node*> found;
    for (Node* n : shownNodes())
        if (n->name() == name && (!visibleOnly || n->isVisibleInTree())) found.push_back(n);
    return found;
}

}  // namespace gv
