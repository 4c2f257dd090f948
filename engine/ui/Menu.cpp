/*
 * Finds the menu item under a touch and runs its callback if the touch also ends on that item.
 * Menu follows one touch at a time, holding the item in selectedItem_ and calling selected() and
 * unselected() as the finger moves on and off it. MenuItemImage answers those calls, and changes
 * to its enabled flag, by choosing which of its pictures is visible.
 */
#include "ui/Menu.h"

namespace gv {

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Callback callback = callback_;  // the callback may replace itself
    callback(this);
}

Rect MenuItem::rect() const {
    return boundingBox();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    // An empty name for the selected or disabled picture becomes null, which makes that state show
    // the normal picture.
    return createWithSprites(
        Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected),
        disabled.empty() ? nullptr : Sprite::create(disabled), std::move(callback));
}

MenuItemImage* MenuItemImage::createWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled,
                                                Callback callback) {
    return createAutoreleased<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::init() {
    return MenuItem::init();
}

bool MenuItemImage::init(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    init();
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
    return true;
}

namespace {
// Puts a new picture in place of the old one; pictures sit at the item's origin.
void replaceImage(Node* item, RefPtr<Sprite>& slot, Sprite* sprite) {
    // Putting the same sprite in again must not remove it and add it back. For a new one, the old
    // picture is removed while the slot still refers to it; a null sprite leaves the slot empty.
    if (slot == sprite) return;
    if (slot) item->removeChild(slot);
    slot = sprite;
    if (!sprite) return;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    item->addChild(sprite);
}
}  // namespace

void MenuItemImage::setNormalImage(Sprite* sprite) {
    replaceImage(this, normal_, sprite);
    // Only the normal picture sets the item's size, and rect() follows from it, so the touch area
    // stays the same when a larger or smaller picture shows.
    setContentSize(sprite ? sprite->contentSize() : Size());
    updateImagesVisibility();
}

void MenuItemImage::setSelectedImage(Sprite* sprite) {
    replaceImage(this, selected_, sprite);
    updateImagesVisibility();
}

void MenuItemImage::setDisabledImage(Sprite* sprite) {
    replaceImage(this, disabled_, sprite);
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

// Exactly one picture shows; a missing selected or disabled one falls back
// to the normal picture.
void MenuItemImage::updateImagesVisibility() {
    Sprite* shown = normal_.get();
    // A disabled item without a disabled picture shows the normal one even if it is selected,
    // since the selected picture also requires the item to be enabled.
    if (!isEnabled() && disabled_) shown = disabled_.get();
    if (isEnabled() && isSelected() && selected_) shown = selected_.get();
    for (Sprite* s : {normal_.get(), selected_.get(), disabled_.get()})
        if (s) s->setVisible(s == shown);
}

bool Menu::init() {
    Layer::init();
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchPriority(touch_priority::kMenu);
    setTouchEnabled(true);
    return true;
}

MenuItem* Menu::itemForTouch(const Touch& touch) {
    // An item's rect() is in its parent's coordinates, so the touch is converted to the menu's
    // space, not the item's.
    Vec2 local = convertToNodeSpace(touch.location);
    // Puts the children in drawing order, which the backward walk below relies on. Hidden and
    // disabled items are skipped, so an enabled item beneath one can still be hit.
    sortChildren();
    // Topmost first: the reverse of drawing order.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // tracking_ turns away a second finger until the first touch ends or is cancelled.
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

// Only the item the touch began on can be activated; it shows as selected
// while the finger is over it.
void Menu::onTouchMoved(const Touch& touch) {
    if (!selectedItem_) return;
    // Another enabled item lying on top counts as having left this one. The checks below call
    // selected() and unselected() only when the state really changes.
    bool over = itemForTouch(touch) == selectedItem_.get();
    if (over && !selectedItem_->isSelected()) selectedItem_->selected();
    if (!over && selectedItem_->isSelected()) selectedItem_->unselected();
}

void Menu::onTouchEnded(const Touch& touch) {
    // The local reference keeps the item alive through its callback, and the menu's own touch
    // state is cleared first, so the callback finds the menu ready for a new touch.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_ = nullptr;
    tracking_ = false;
    if (!item) return;
    // The item is looked up again, so one that was disabled or hidden during the touch is not
    // activated.
    bool over = itemForTouch(touch) == item.get();
    // Comes before the callback so the normal look is back whatever the callback does with the
    // menu.
    item->unselected();
    if (over) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    tracking_ = false;
}

void Menu::onExit() {
    // Without this a menu that leaves in mid-touch would keep tracking_ set and refuse every touch
    // when shown again.
    onTouchCancelled(Touch{});
    Layer::onExit();
}

}  // namespace gv
