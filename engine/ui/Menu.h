// Menus of image buttons. A menu takes touches at the menu priority (−128)
// and swallows the touches it claims; an item is activated when the touch
// that began on it ends on it.
#pragma once

#include <functional>
#include <string>

#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace gv {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    bool init() override;
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Runs the callback (if enabled).
    virtual void activate();
    // The item's rectangle in its parent's space (what a touch must hit).
    Rect rect() const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item drawn with one of three pictures: normal, selected (while pressed)
// and disabled (a missing disabled picture falls back to normal).
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", Callback callback = nullptr);
    // From sprites (layouts use this).
    static MenuItemImage* createWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled,
                                            Callback callback = nullptr);
    bool init() override;
    bool init(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

    void setNormalImage(Sprite* sprite);
    void setSelectedImage(Sprite* sprite);
    void setDisabledImage(Sprite* sprite);
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    Sprite* disabledImage() const { return disabled_.get(); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void updateImagesVisibility();
    RefPtr<Sprite> normal_, selected_, disabled_;
};

class Menu : public Layer {
public:
    static Menu* create() { return createAutoreleased<Menu>(); }
    bool init() override;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemForTouch(const Touch& touch);
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace gv
