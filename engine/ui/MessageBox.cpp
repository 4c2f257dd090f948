#include "ui/MessageBox.h"

#include <algorithm>

#include "core/Director.h"
#include "io/FileUtils.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "ui/Scale9Sprite.h"

namespace gv {

namespace {

constexpr float kPanelWidth = 280, kPadding = 16, kGap = 10;
constexpr float kTitleFontSize = 16, kTextFontSize = 13, kOkFontSize = 14;
constexpr Size kOkSize{120, 36};
// The OK title is as dark as the game's titles on pale buttons: white on the
// pale pink button read at 1.4:1.
constexpr Color3B kTitleColor{96, 56, 80}, kTextColor{64, 60, 76}, kOkTitleColor{122, 71, 99};
const char* const kFont = "Helvetica";

std::string& okTitle() {
    static std::string title = "OK";
    return title;
}

// A nine-slice picture at `size`, centred on its position; a plain colour
// instead when the picture is not in the resource tree, so the box still works.
Node* picture(const std::string& file, const Size& size, const Color4B& fallback) {
    Node* node = nullptr;
    if (FileUtils::instance().isFileExist(file)) node = Scale9Sprite::create(file);
    if (!node) {
        node = LayerColor::create(fallback, size.width, size.height);
        node->setIgnoreAnchorPointForPosition(false);
    }
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    return node;
}

// One box: a dimming cover over the whole design area and a centred panel.
// It claims every touch while it is shown; a touch that begins and ends on
// OK closes it.
class MessageBoxLayer : public Layer {
public:
    using Layer::init;
    bool init(const std::string& text, const std::string& title);
    const MessageBoxInfo& info() const { return info_; }
    void dismiss();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool overOk(const Touch& touch) const {
        return ok_->worldBoundingBox().containsPoint(touch.location);
    }
    void showPressed(bool pressed);

    MessageBoxInfo info_;
    RefPtr<Node> ok_, okUp_, okDown_;
    int okTouch_ = -1;  // the touch that began on OK, if any
};

bool MessageBoxLayer::init(const std::string& text, const std::string& title) {
    Layer::init();
    info_ = {title, text};
    const Size win = Director::instance().winSize();

    Node* cover = picture("common/cover.png", win, {0, 0, 0, 128});
    cover->setColor({0, 0, 0});
    cover->setOpacity(128);
    cover->setPosition(win.width / 2, win.height / 2);
    addChild(cover);

    const float panelWidth = std::min(kPanelWidth, win.width - 2 * kPadding);
    const float textWidth = panelWidth - 2 * kPadding;
    LabelTTF* titleLabel = nullptr;
    float titleHeight = 0;
    if (!title.empty()) {
        titleLabel = LabelTTF::create(title, kFont, kTitleFontSize, Size(textWidth, 0));
        titleLabel->setColor(kTitleColor);
        titleHeight = titleLabel->contentSize().height + kGap;
    }
    LabelTTF* textLabel = LabelTTF::create(text, kFont, kTextFontSize, Size(textWidth, 0));
    textLabel->setColor(kTextColor);
    // A text too long for the screen is cut to the room there is.
    const float chrome = 2 * kPadding + titleHeight + kGap + kOkSize.height;
    const float maxTextHeight = win.height - 2 * kPadding - chrome;
    if (textLabel->contentSize().height > maxTextHeight)
        textLabel->setDimensions(Size(textWidth, maxTextHeight));
    const float panelHeight = chrome + textLabel->contentSize().height;

    Node* panel =
        picture("common/msgbox_panel.png", Size(panelWidth, panelHeight), {255, 248, 244, 255});
    panel->setName("messageBoxPanel");
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel);
    float top = panelHeight - kPadding;
    if (titleLabel) {
        titleLabel->setPosition(panelWidth / 2, top - titleLabel->contentSize().height / 2);
        panel->addChild(titleLabel, 1);
        top -= titleHeight;
    }
    textLabel->setPosition(panelWidth / 2, top - textLabel->contentSize().height / 2);
    panel->addChild(textLabel, 1);

    ok_ = Node::create();
    ok_->setName("messageBoxOk");
    ok_->setAnchorPoint({0.5f, 0.5f});
    ok_->setContentSize(kOkSize);
    ok_->setPosition(panelWidth / 2, kPadding + kOkSize.height / 2);
    panel->addChild(ok_, 1);
    okUp_ = picture("common/btn_base.png", kOkSize, {240, 128, 160, 255});
    okDown_ = picture("common/btn_base_on.png", kOkSize, {208, 96, 128, 255});
    for (Node* face : {okUp_.get(), okDown_.get()}) {
        face->setPosition(kOkSize.width / 2, kOkSize.height / 2);
        ok_->addChild(face);
    }
    LabelTTF* okLabel = LabelTTF::create(okTitle(), kFont, kOkFontSize);
    okLabel->setColor(kOkTitleColor);
    okLabel->setPosition(kOkSize.width / 2, kOkSize.height / 2);
    ok_->addChild(okLabel, 1);
    showPressed(false);

    setTouchPriority(touch_priority::kMessageBox);
    setTouchEnabled(true);
    return true;
}

void MessageBoxLayer::showPressed(bool pressed) {
    okUp_->setVisible(!pressed);
    okDown_->setVisible(pressed);
}

void MessageBoxLayer::dismiss() {
    RefPtr<Node> keep(this);  // the overlay may hold the last reference
    removeFromParent();
}

bool MessageBoxLayer::onTouchBegan(const Touch& touch) {
    if (okTouch_ < 0 && overOk(touch)) {
        okTouch_ = touch.id;
        showPressed(true);
    }
    return true;  // nothing under the box is touched while it is shown
}

void MessageBoxLayer::onTouchMoved(const Touch& touch) {
    if (touch.id == okTouch_) showPressed(overOk(touch));
}

void MessageBoxLayer::onTouchEnded(const Touch& touch) {
    if (touch.id != okTouch_) return;
    bool pressed = overOk(touch);
    onTouchCancelled(touch);
    if (pressed) dismiss();
}

void MessageBoxLayer::onTouchCancelled(const Touch& touch) {
    if (touch.id != okTouch_) return;
    okTouch_ = -1;
    showPressed(false);
}

// Shown boxes, oldest first (later children of the overlay are drawn on top).
std::vector<MessageBoxLayer*> boxes() {
    std::vector<MessageBoxLayer*> found;
    for (const auto& child : Director::instance().overlay()->children())
        if (auto* box = dynamic_cast<MessageBoxLayer*>(child.get())) found.push_back(box);
    return found;
}

}  // namespace

namespace message_box {

void show(const std::string& text, const std::string& title) {
    Director::instance().overlay()->addChild(createAutoreleased<MessageBoxLayer>(text, title));
    // Shown from between frames too (a host's late answer): a resting window draws it.
    Director::instance().setNeedsFrame();
}

std::vector<MessageBoxInfo> shown() {
    std::vector<MessageBoxInfo> infos;
    for (MessageBoxLayer* box : boxes()) infos.push_back(box->info());
    return infos;
}

bool dismissNewest() {
    auto all = boxes();
    if (all.empty()) return false;
    all.back()->dismiss();
    return true;
}

void dismissAll() {
    for (MessageBoxLayer* box : boxes()) box->dismiss();
}

void setOkTitle(const std::string& title) {
    okTitle() = title;
}

}  // namespace message_box

}  // namespace gv
