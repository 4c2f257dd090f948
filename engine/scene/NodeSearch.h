// Finding what the player sees by name, as a finger would meet it: play
// scripts and the Android harness tap nodes this way.
#pragma once

#include <string>
#include <vector>

namespace gv {

class Node;
class Scene;

// The scene whose screen the player sees or is about to see (the incoming
// scene of a fade).
Scene* shownScene();
// Every node of the director's overlay (message boxes) and then of the shown
// scene, topmost first (the reverse of drawing order).
std::vector<Node*> shownNodes();
// Those of them named `name`; only those visible in their tree when visibleOnly.
std::vector<Node*> findNamedNodes(const std::string& name, bool visibleOnly);

}  // namespace gv
