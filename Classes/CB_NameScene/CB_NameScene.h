// The player's name entry: first-run mode on the first launch, which goes on
// to the character list, and settings mode, which returns to the settings.
#pragma once

#include "app/EntryPath.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_NameScene : public Screen<CB_NameScene>, public gv::EditBoxDelegate {
public:
    static const LayoutBindings<CB_NameScene> kBindings;

    void initFunction(EntryPath path);
    EntryPath path() const { return path_; }

    void btnAutoCallback(gv::Ref* sender);
    void btnOkCallback(gv::Ref* sender);

private:
    gv::EditBox* makeBox(const char* nodeName, float y, int tag);

    EntryPath path_ = EntryPath::Settings;
    gv::RefPtr<gv::Node> popupNode_;
    gv::RefPtr<gv::LabelTTF> popupText_, firstText_, lastText_;
    gv::RefPtr<gv::MenuItemImage> btnOk_;
    gv::RefPtr<gv::ControlButton> btnAuto_;
    gv::RefPtr<gv::EditBox> box1_, box2_;
};

using CB_NameSceneLoader = ScreenLoader<CB_NameScene>;

}  // namespace glintvale
