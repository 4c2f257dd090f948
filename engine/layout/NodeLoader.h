// Loaders make the nodes of a layout file by class name. The library maps a
// class name to its loader; the built-in kinds ("Node", "Sprite", "Menu" …)
// are in every library made by createDefault() and in the shared one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Ref.h"
#include "scene/Scene.h"

namespace gv {

class LayoutReader;
class Node;

class NodeLoader {
public:
    virtual ~NodeLoader() = default;
    // A new (autoreleased) node for a record of this loader's class. The
    // reader then applies the record's properties for the node's kind: a
    // custom class deriving from Layer gets the Layer properties.
    virtual Node* createNode(Node* parent, LayoutReader& reader) = 0;
};

// The base of screen loaders: screens are layers.
class LayerLoader : public NodeLoader {
public:
    Node* createNode(Node* /*parent*/, LayoutReader& /*reader*/) override {
        return Layer::create();
    }
};

class NodeLoaderLibrary {
public:
    // The process-wide library (built-ins plus whatever the game registers):
    // bars, windows and effect layouts are read with it.
    static NodeLoaderLibrary& shared();
    // A new library holding the built-in loaders.
    static std::unique_ptr<NodeLoaderLibrary> createDefault();

    // Replaces any loader registered under the same class name.
    void registerNodeLoader(const std::string& className, std::unique_ptr<NodeLoader> loader);
    void unregisterNodeLoader(const std::string& className);
    // Null when no loader is registered under that name.
    NodeLoader* loaderFor(const std::string& className) const;

private:
    NodeLoaderLibrary() = default;
    void registerBuiltins();

    std::map<std::string, std::unique_ptr<NodeLoader>> loaders_;
};

}  // namespace gv
