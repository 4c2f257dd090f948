// The character list: six buttons, the five idols and the group. Mode 1 is
// the first run (after the name entry), mode 2 the change from the settings.
#pragma once

#include <array>

#include "app/ScreenLayer.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_CharacterListScene : public ScreenLayer {
public:
    static CB_CharacterListScene* create() {
        return gv::createAutoreleased<CB_CharacterListScene>();
    }

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref* target,
                                                        const std::string& name) override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;

    void initFunction(int mode);
    int mode() const { return mode_; }
    // The idol is the button's tag: 1 … 5, or 100 for the group.
    void btnSelectCallback(gv::Ref* sender);

private:
    static constexpr std::size_t kButtons = 6;
    int mode_ = 1;
    gv::RefPtr<gv::Node> btnNode_;
    std::array<gv::RefPtr<gv::Node>, kButtons> pictureNodes_;
    std::array<gv::RefPtr<gv::ControlButton>, kButtons> buttons_;
    std::array<gv::RefPtr<gv::LabelTTF>, kButtons> names_;
};

class CB_CharacterListSceneLoader : public ScreenLoader<CB_CharacterListScene> {};

}  // namespace glintvale
