#include "CB_NameScene/CB_NameScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"

namespace glintvale {

bool CB_NameScene::onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) {
    if (target != this) return false;
    if (memberName == "popupNode") return gv::bindMember(popupNode_, node, memberName, "CB_NameScene");
    if (memberName == "popupText") return gv::bindMember(popupText_, node, memberName, "CB_NameScene");
    return false;
}

void CB_NameScene::initFunction(int mode) {
    mode_ = mode;
    GameApp* app = GameApp::shared();
    if (mode == 0) commands::send(commands::gaView(view::kName));
    if (popupText_)
        popupText_->setString(app->LocalizedString(mode == 1 ? "name_popup" : "name_popup_setting", ""));
}

}  // namespace glintvale
