// The character list: six buttons, the five idols and the group, on the
// first run (after the name entry) or for a change from the settings.
#pragma once

#include <array>

#include "app/EntryPath.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_CharacterListScene : public Screen<CB_CharacterListScene> {
public:
    static const LayoutBindings<CB_CharacterListScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;

    void initFunction(EntryPath path);
    EntryPath path() const { return path_; }
    // The idol is the button's tag: 1 … 5, or 100 for the group.
    void btnSelectCallback(gv::Ref* sender);

private:
    static constexpr std::size_t kButtons = 6;
    EntryPath path_ = EntryPath::FirstRun;
    gv::RefPtr<gv::Node> btnNode_;
    std::array<gv::RefPtr<gv::Node>, kButtons> pictureNodes_;
    std::array<gv::RefPtr<gv::ControlButton>, kButtons> buttons_;
    std::array<gv::RefPtr<gv::LabelTTF>, kButtons> names_;
};

using CB_CharacterListSceneLoader = ScreenLoader<CB_CharacterListScene>;

}  // namespace glintvale
