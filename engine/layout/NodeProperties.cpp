/*
 * Copies the values of a layout record onto a node that has already been created. The reader gives
 * an optional for each key, and an empty one leaves the node's current value alone. The
 * kind-specific part tests the node's runtime type and hands the record to a helper for each kind
 * that matches, while the common part sets what plain nodes have. Handler names become callbacks
 * through the document root, provided the root implements SelectorResolver.
 */
#include "layout/NodeProperties.h"

#include "core/TypeName.h"
#include "layout/LayoutInterfaces.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"
#include "ui/Scale9Sprite.h"

namespace gv::layout {

namespace {

// A missing key and an unknown word both give nullopt, so the caller keeps the label's alignment;
// only the unknown word is complained about.
std::optional<TextHAlignment> hAlignment(const RecordReader& r) {
    auto a = r.text("hAlign");
    if (!a) return std::nullopt;
    if (*a == "left") return TextHAlignment::Left;
    if (*a == "center") return TextHAlignment::Center;
    if (*a == "right") return TextHAlignment::Right;
    r.complain("'hAlign' should be left, center or right; skipped");
    return std::nullopt;
}

std::optional<TextVAlignment> vAlignment(const RecordReader& r) {
    auto a = r.text("vAlign");
    if (!a) return std::nullopt;
    if (*a == "top") return TextVAlignment::Top;
    if (*a == "center") return TextVAlignment::Center;
    if (*a == "bottom") return TextVAlignment::Bottom;
    r.complain("'vAlign' should be top, center or bottom; skipped");
    return std::nullopt;
}

// Null when root is null or its class does not implement SelectorResolver; the callers then leave
// the callback empty without a complaint.
SelectorResolver* resolverOf(Node* root) {
    return dynamic_cast<SelectorResolver*>(root);
}

// A handler name the root does not know leaves a button that does nothing:
// said once, naming the file, the button (the record's path) and the name.
void complainOfUnknownHandler(const RecordReader& r, const std::string& handler, Node* root) {
    // typeid(*root) names the root's runtime class, so root must not be null. The callers get here
    // only after resolverOf(root) found a resolver, which ensures that.
    r.complain("handler '" + handler + "' is not one " + className(typeid(*root)) +
               " has; the button does nothing");
}

void applySprite(Sprite* sprite, const RecordReader& r) {
    if (auto picture = r.text("picture")) sprite->setDisplayFrameName(*picture);
    if (auto f = r.flag("flipX")) sprite->setFlipX(*f);
    if (auto f = r.flag("flipY")) sprite->setFlipY(*f);
    if (auto f = r.flag("additive")) sprite->setAdditiveBlend(*f);
}

// Text last: every other setter redraws the (still empty) text.
void applyLabelTTF(LabelTTF* label, const RecordReader& r, const Size& parentSize) {
    if (auto font = r.text("font")) label->setFontName(*font);
    if (auto size = r.number("fontSize")) label->setFontSize(*size);
    if (auto d = r.size("dimensions", parentSize)) label->setDimensions(*d);
    if (auto a = hAlignment(r)) label->setHorizontalAlignment(*a);
    if (auto a = vAlignment(r)) label->setVerticalAlignment(*a);
    if (auto text = r.text("text")) label->setString(*text);
}

// The label has no setter for its font, so the font must be chosen when the label is created; only
// width, alignment and text can come from here.
void applyLabelBMFont(LabelBMFont* label, const RecordReader& r) {
    if (auto w = r.number("width")) label->setWidth(*w);
    if (auto a = hAlignment(r)) label->setAlignment(*a);
    if (auto text = r.text("text")) label->setString(*text);
}

void applyMenuItem(MenuItem* item, const RecordReader& r, Node* root) {
    if (auto handler = r.text("handler")) {
        MenuItem::Callback callback;
        if (auto* resolver = resolverOf(root)) {
            callback = resolver->onResolveMenuItemSelector(root, *handler);
            if (!callback) complainOfUnknownHandler(r, *handler, root);
        }
        // Runs even when nothing was resolved: a record that names a handler replaces an earlier
        // callback with an empty one, while a record without the key keeps it.
        item->setCallback(std::move(callback));
    }
    // Pictures apply to image items only; other menu items pass over these three keys silently.
    if (auto* image = dynamic_cast<MenuItemImage*>(item)) {
        if (auto p = r.text("normal")) image->setNormalImage(Sprite::createWithSpriteFrameName(*p));
        if (auto p = r.text("selected"))
            image->setSelectedImage(Sprite::createWithSpriteFrameName(*p));
        if (auto p = r.text("disabled"))
            image->setDisabledImage(Sprite::createWithSpriteFrameName(*p));
    }
    if (auto e = r.flag("enabled")) item->setEnabled(*e);
}

void applyButtonState(ControlButton* button, ControlButton::State state, const RecordReader& r) {
    if (auto title = r.text("title")) button->setTitleForState(*title, state);
    if (auto c = r.color("titleColor")) button->setTitleColorForState(*c, state);
    if (auto size = r.number("titleSize")) button->setTitleTTFSizeForState(*size, state);
    if (auto picture = r.text("background"))
        button->setBackgroundSpriteForState(
            createScale9(*picture, r.rect("insets").value_or(Rect())), state);
}

// Applies the per-state looks first, then the settings of the whole button. The handler follows
// the same rules as in applyMenuItem, but is resolved as a control selector.
void applyControlButton(ControlButton* button, const RecordReader& r, Node* root,
                        const Size& parentSize) {
    if (r.has("states")) {
        static constexpr std::pair<const char*, ControlButton::State> kStates[] = {
            {"normal", ControlButton::State::Normal},
            {"highlighted", ControlButton::State::Highlighted},
            {"disabled", ControlButton::State::Disabled},
            {"selected", ControlButton::State::Selected}};
        const Json& states = r.raw()["states"];
        // Complained of once here; the loop below then skips all four states.
        if (!states.is_object()) r.complain("'states' should be an object; skipped");
        // The table sets the order, normal first, whatever the order in the document. Keys of
        // 'states' that are not in the table are ignored without a complaint.
        for (const auto& [key, state] : kStates) {
            if (!states.is_object() || !states.contains(key)) continue;
            // The nested reader carries the path of the state, such as "states.disabled", so that
            // a complaint about a bad value inside it names the right place.
            if (states[key].is_object())
                applyButtonState(button, state,
                                 r.nested(states[key], std::string("states.") + key));
            else
                r.complain(std::string("'states.") + key + "' should be an object; skipped");
        }
    }
    if (auto s = r.size("preferredSize", parentSize)) button->setPreferredSize(*s);
    if (auto z = r.flag("zoomOnTouchDown")) button->setZoomOnTouchDown(*z);
    if (auto handler = r.text("handler")) {
        ControlButton::Handler callback;
        if (auto* resolver = resolverOf(root)) {
            callback = resolver->onResolveControlSelector(root, *handler);
            if (!callback) complainOfUnknownHandler(r, *handler, root);
        }
        button->setTouchUpInsideHandler(std::move(callback));
    }
    if (auto e = r.flag("enabled")) button->setEnabled(*e);
}

}  // namespace

Scale9Sprite* createScale9(const std::string& picture, const Rect& insets) {
    Scale9Sprite* nine = nullptr;
    // A sheet frame wins over a picture file of the same name; the file is tried only when the
    // cache has no such frame.
    if (SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(picture))
        nine = Scale9Sprite::createWithSpriteFrame(frame, insets);
    else
        nine = Scale9Sprite::create(picture, insets);
    // A missing picture was logged by the texture cache; keep an empty one.
    return nine ? nine : createAutoreleased<Scale9Sprite>();
}

// The tests are independent, not an else-if chain, because a node can be of several kinds. A
// LabelTTF is also a Sprite, so it takes the sprite keys first and the label keys after them.
void applyKindProperties(Node* node, const RecordReader& r, Node* root, const Size& parentSize) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) applySprite(sprite, r);
    if (auto* label = dynamic_cast<LabelTTF*>(node)) applyLabelTTF(label, r, parentSize);
    if (auto* label = dynamic_cast<LabelBMFont*>(node)) applyLabelBMFont(label, r);
    if (auto* nine = dynamic_cast<Scale9Sprite*>(node))
        if (auto s = r.size("preferredSize", parentSize)) nine->setPreferredSize(*s);
    if (auto* item = dynamic_cast<MenuItem*>(node)) applyMenuItem(item, r, root);
    if (auto* button = dynamic_cast<ControlButton*>(node))
        applyControlButton(button, r, root, parentSize);
}

void applyCommonProperties(Node* node, const RecordReader& r, const Size& parentSize) {
    // 'member' wins over 'name': a record with member "okButton" and name "ok" is found by
    // getChildByName("okButton") only.
    if (auto member = r.text("member"))
        node->setName(*member);
    else if (auto name = r.text("name"))
        node->setName(*name);
    // Tag and z may be set before the node has a parent: the one-argument addChild reads both back
    // from the child. On a node already in a tree, setZOrder goes through the parent's
    // reorderChild.
    if (auto tag = r.integer("tag")) node->setTag(*tag);
    if (auto z = r.integer("z")) node->setZOrder(*z);
    if (auto a = r.point("anchor")) node->setAnchorPoint(*a);
    if (auto s = r.size("size", parentSize)) node->setContentSize(*s);
    if (auto p = r.position(parentSize)) node->setPosition(*p);
    if (auto s = r.scale("scale")) node->setScale(s->x, s->y);
    if (auto d = r.number("rotation")) node->setRotation(*d);
    if (auto c = r.color("color")) node->setColor(*c);
    if (auto o = r.byte("opacity")) node->setOpacity(*o);
    if (auto v = r.flag("visible")) node->setVisible(*v);
}

}  // namespace gv::layout
