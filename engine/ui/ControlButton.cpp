/*
 * Turns touches and setter calls into one of four button states and redraws the button to match.
 * Setters store titles, colours, sizes and backgrounds per state, then call needsLayout, which
 * asks state() what to show, falls back to the Normal entry and recomputes the button's size. A
 * touch that begins inside sets pushed_ and the highlight, moving switches the highlight on and
 * off, and ending clears both before the handler runs. Disabling the button or leaving the scene
 * goes through the same cancel path, so a press never outlives either.
 */
#include "ui/ControlButton.h"

#include <algorithm>

namespace gv {

namespace {
// Room around the title when the background adjusts to it, per side.
constexpr float kMarginH = 12, kMarginV = 6;
// Applied on top of the resting scale: a button resting at 2 is shown at 2.2 while highlighted.
constexpr float kZoom = 1.1f;

// The result points into the map, so it holds only while that entry exists. It is null when
// neither the state nor Normal has a value, and callers must check for that.
template <class V>
const V* forState(const std::map<ControlButton::State, V>& values, ControlButton::State state) {
    auto it = values.find(state);
    if (it == values.end()) it = values.find(ControlButton::State::Normal);
    return it == values.end() ? nullptr : &it->second;
}
}  // namespace

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName,
                                     float fontSize) {
    return create(LabelTTF::create(title, fontName, fontSize), createAutoreleased<Scale9Sprite>());
}

ControlButton* ControlButton::create(Node* titleLabel, Scale9Sprite* background) {
    return createAutoreleased<ControlButton>(titleLabel, background);
}

bool ControlButton::init() {
    return init(LabelTTF::create("", "Helvetica", 12), createAutoreleased<Scale9Sprite>());
}

// Fails before changing anything if the title node is not a Label or there is no background. Both
// title members must be set before the background goes in, because setBackgroundSpriteForState
// runs needsLayout, which dereferences them.
bool ControlButton::init(Node* titleLabel, Scale9Sprite* background) {
    auto* label = dynamic_cast<Label*>(titleLabel);
    if (!label || !background) return false;
    Layer::init();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchPriority(touch_priority::kMenu);
    setTouchEnabled(true);
    titleNode_ = titleLabel;
    titleLabel_ = label;
    titleNode_->setAnchorPoint({0.5f, 0.5f});
    addChild(titleNode_, 2);
    // The label's own text and colour become the Normal entries that other states fall back to.
    // Without them the first layout would blank the title and reset its colour.
    titles_[State::Normal] = label->string();
    titleColors_[State::Normal] = titleNode_->color();
    // Only a LabelTTF has a font size to record; for other labels the map stays empty and
    // needsLayout leaves the size alone.
    if (auto* ttf = dynamic_cast<LabelTTF*>(titleLabel))
        titleSizes_[State::Normal] = ttf->fontSize();
    setBackgroundSpriteForState(background, State::Normal);
    return true;
}

// The order of the tests is the precedence: a disabled button shows as Disabled whatever else is
// set, and a selected one shows Highlighted while pressed.
ControlButton::State ControlButton::state() const {
    if (!enabled_) return State::Disabled;
    if (highlighted_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    titles_[state] = title;
    needsLayout();
}

std::string ControlButton::titleForState(State state) const {
    const std::string* title = forState(titles_, state);
    return title ? *title : std::string();
}

std::string ControlButton::currentTitle() const {
    return titleForState(state());
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    titleColors_[state] = color;
    needsLayout();
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    titleSizes_[state] = size;
    needsLayout();
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    // Setting the sprite already in use changes nothing. Otherwise the old one leaves the node
    // tree before its slot is reused, and a null sprite just empties the slot so that the state
    // falls back to Normal.
    if (auto it = backgrounds_.find(state); it != backgrounds_.end()) {
        if (it->second == sprite) return;
        removeChild(it->second);
        backgrounds_.erase(it);
    }
    if (sprite) {
        backgrounds_[state] = sprite;
        sprite->setAnchorPoint({0.5f, 0.5f});
        addChild(sprite, 0);
    }
    needsLayout();
}

Scale9Sprite* ControlButton::backgroundSpriteForState(State state) const {
    auto it = backgrounds_.find(state);
    return it == backgrounds_.end() ? nullptr : it->second.get();
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackground_ = adjust;
    needsLayout();
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Drops a press in progress, so the later onTouchEnded finds pushed_ false and the handler
    // does not run. enabled_ is already false here, so any layout this causes shows the Disabled
    // look.
    if (!enabled) onTouchCancelled(Touch{});
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    // Repeated calls must stop here: a second highlight would record the zoomed scale as the
    // resting one, taking a button from 1 to 1.1 and then to 1.21, and it would never return to 1.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    if (zoomOnTouchDown_) {
        if (highlighted) restScale_ = scale();
        setScale(highlighted ? restScale_ * kZoom : restScale_);
    }
    needsLayout();
}

// Shows the current state's title, colour, size and background, and sizes
// the button: the preferred size (or the background's own size), grown to
// the title plus margins when the background adjusts to it.
void ControlButton::needsLayout() {
    const State s = state();
    const std::string title = titleForState(s);
    // Font size and string are set before the title is measured below, and only when they differ
    // from what the label already has.
    if (auto* ttf = dynamic_cast<LabelTTF*>(titleNode_.get()))
        if (const float* size = forState(titleSizes_, s); size && *size != ttf->fontSize())
            ttf->setFontSize(*size);
    if (titleLabel_->string() != title) titleLabel_->setString(title);
    const Color3B* color = forState(titleColors_, s);
    titleNode_->setColor(color ? *color : Color3B{});
    updateTitleShadow();

    auto it = backgrounds_.find(s);
    if (it == backgrounds_.end()) it = backgrounds_.find(State::Normal);
    background_ = it == backgrounds_.end() ? nullptr : it->second.get();
    for (auto& [state, sprite] : backgrounds_) sprite->setVisible(sprite == background_);

    Size size = preferredSize_;
    // A preferred size counts only when both sides are positive; 100 by 0 is ignored as a whole.
    if (size.width <= 0 || size.height <= 0)
        size = adjustBackground_ || !background_ ? Size() : background_->originalSize();
    // With a preferred size of 100 by 40 and a title of 90 by 20, the width becomes max(100, 90 +
    // 24) = 114 and the height stays max(40, 20 + 12) = 40.
    if (adjustBackground_) {
        const Size& t = titleNode_->contentSize();
        size.width = std::max(size.width, t.width + 2 * kMarginH);
        size.height = std::max(size.height, t.height + 2 * kMarginV);
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    titleNode_->setPosition(centre);
    if (titleShadow_) titleShadow_->setPosition(centre + Vec2(0.5f, -1));
    if (background_) {
        background_->setPreferredSize(size);
        background_->setPosition(centre);
    }
}

void ControlButton::updateTitleShadow() {
    auto* ttf = dynamic_cast<LabelTTF*>(titleNode_.get());
    const Color3B c = titleNode_->color();
    // The weights add up to 1000, so a grey of 200 gives exactly 200,000 and gets no shadow, while
    // 201 does.
    const bool light = c.r * 299 + c.g * 587 + c.b * 114 > 200'000;
    if (!ttf || !light || ttf->string().empty()) {
        if (titleShadow_) titleShadow_->setVisible(false);
        return;
    }
    // Made the first time a light title needs it, between the background at 0 and the title at 2.
    // needsLayout places it after this call, so a new shadow is positioned in the same pass.
    if (!titleShadow_) {
        titleShadow_ = LabelTTF::create("", ttf->fontName(), ttf->fontSize());
        titleShadow_->setColor({0, 0, 0});
        titleShadow_->setOpacity(70);
        addChild(titleShadow_.get(), 1);
    }
    titleShadow_->setVisible(true);
    titleShadow_->setFontSize(ttf->fontSize());
    titleShadow_->setDimensions(ttf->dimensions());
    titleShadow_->setString(ttf->string());
}

bool ControlButton::isTouchInside(const Touch& touch) const {
    Vec2 local = convertToNodeSpace(touch.location);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

void ControlButton::sendTouchUpInside() {
    if (!enabled_ || !touchUpInside_) return;
    RefPtr<ControlButton> keep(this);  // the handler may remove the button
    // A copy is run so that the handler can replace touchUpInside_ without destroying the function
    // being executed.
    Handler handler = touchUpInside_;
    handler(this);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    // pushed_ turns away a second finger while the first is still down.
    if (pushed_ || !enabled_ || !isVisibleInTree() || !isTouchInside(touch)) return false;
    pushed_ = true;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    if (pushed_) setHighlighted(isTouchInside(touch));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    if (!pushed_) return;
    // Measured before the cancel, which may change the scale and with it the area the button
    // covers. The handler runs last, when the button is already back at rest and nothing here uses
    // it afterwards.
    bool inside = isTouchInside(touch);
    onTouchCancelled(touch);
    if (inside) sendTouchUpInside();
}

void ControlButton::onTouchCancelled(const Touch& /*touch*/) {
    pushed_ = false;
    setHighlighted(false);
}

void ControlButton::onExit() {
    // Without this a button removed in mid-press would come back with pushed_ set and refuse every
    // new touch, still zoomed.
    onTouchCancelled(Touch{});
    Layer::onExit();
}

}  // namespace gv
