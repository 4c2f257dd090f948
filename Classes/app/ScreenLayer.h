// The base of every screen, bar and window: a layer that takes part in
// reading its layout file (members, handlers, the end of the file).
// Subclasses override what they use; the defaults bind nothing, resolve no
// handler and do nothing when the file is read.
#pragma once

#include <memory>
#include <string>

#include "layout/LayoutInterfaces.h"
#include "layout/NodeLoader.h"
#include "scene/Scene.h"

namespace glintvale {

class ScreenLayer : public gv::Layer,
                    public gv::MemberAssigner,
                    public gv::SelectorResolver,
                    public gv::NodeLoaderListener {
public:
    bool onAssignMember(gv::Ref*, const std::string&, gv::Node*) override { return false; }
    gv::MenuItem::Callback onResolveMenuItemSelector(gv::Ref*, const std::string&) override {
        return {};
    }
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref*, const std::string&) override {
        return {};
    }
    void onNodeLoaded(gv::Node*, gv::NodeLoader*) override {}
    // The platform back key does nothing on any screen, bar or window.
    void keyBackClicked() override {}
};

// The loader of a screen class: makes a new screen from its static factory.
// Each class names its own loader after itself ("CB_IndexSceneLoader").
template <class Screen>
class ScreenLoader : public gv::LayerLoader {
public:
    static std::unique_ptr<gv::NodeLoader> loader() { return std::make_unique<ScreenLoader>(); }
    gv::Node* createNode(gv::Node*, gv::LayoutReader&) override { return Screen::create(); }
};

// The name of a screen's class as its layout file and loader know it.
std::string screenClassName(const gv::Node* screen);

}  // namespace glintvale
