#include "scene/NodeSearch.h"

#include "core/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

namespace gv {

namespace {
void collectNamed(Node* node, const std::string& name, std::vector<Node*>& out) {
    node->sortChildren();
    const auto& kids = node->children();
    std::size_t firstFront = 0;
    while (firstFront < kids.size() && kids[firstFront]->zOrder() < 0) ++firstFront;
    for (std::size_t i = kids.size(); i-- > firstFront;) collectNamed(kids[i].get(), name, out);
    if (node->name() == name) out.push_back(node);
    for (std::size_t i = firstFront; i-- > 0;) collectNamed(kids[i].get(), name, out);
}
}  // namespace

Scene* shownScene() {
    auto& director = Director::instance();
    Scene* scene = director.nextScene() ? director.nextScene() : director.runningScene();
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) scene = t->inScene();
    return scene;
}

std::vector<Node*> findNamedNodes(const std::string& name, bool visibleOnly) {
    std::vector<Node*> all;
    collectNamed(Director::instance().overlay(), name, all);
    if (Scene* scene = shownScene()) collectNamed(scene, name, all);
    if (!visibleOnly) return all;
    std::vector<Node*> visible;
    for (Node* n : all)
        if (n->isVisibleInTree()) visible.push_back(n);
    return visible;
}

}  // namespace gv
