// A push button with a title and a nine-slice background per state. It takes
// touches at its own priority (the menu priority unless set otherwise) and
// sends "touch up inside" to its handler.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "scene/Label.h"
#include "scene/Scene.h"
#include "ui/Scale9Sprite.h"

namespace gv {

class ControlButton : public Layer {
public:
    enum class State { Normal, Highlighted, Disabled, Selected };
    using Handler = std::function<void(Ref* sender)>;

    static ControlButton* create(const std::string& title, const std::string& fontName,
                                 float fontSize);
    static ControlButton* create(Node* titleLabel, Scale9Sprite* background);
    bool init() override;
    bool init(Node* titleLabel, Scale9Sprite* background);

    void setTitleForState(const std::string& title, State state);
    std::string titleForState(State state) const;
    // The title shown in the current state.
    std::string currentTitle() const;
    void setTitleColorForState(const Color3B& color, State state);
    void setTitleTTFSizeForState(float size, State state);
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* backgroundSpriteForState(State state) const;
    // The background is drawn at exactly this size (the button's size).
    void setPreferredSize(const Size& size);
    const Size& preferredSize() const { return preferredSize_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    // On: the background grows to hold the title plus margins.
    void setAdjustBackgroundImage(bool adjust);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    State state() const;

    void setTouchUpInsideHandler(Handler handler) { touchUpInside_ = std::move(handler); }
    // Runs the handler as a completed tap would (enabled buttons only).
    void sendTouchUpInside();
    Label* titleLabel() const { return titleLabel_; }
    Node* titleNode() const { return titleNode_.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void needsLayout();
    void updateTitleShadow();
    void setHighlighted(bool highlighted);
    bool isTouchInside(const Touch& touch) const;

    RefPtr<Node> titleNode_;
    Label* titleLabel_ = nullptr;  // the same object as titleNode_
    // A light text title gets a darker copy just below it, so white on a
    // pale button still reads; none for a dark title or a bitmap one.
    RefPtr<LabelTTF> titleShadow_;
    RefPtr<Scale9Sprite> background_;  // the one currently shown
    std::map<State, std::string> titles_;
    std::map<State, Color3B> titleColors_;
    std::map<State, float> titleSizes_;
    std::map<State, RefPtr<Scale9Sprite>> backgrounds_;
    Size preferredSize_;
    Handler touchUpInside_;
    bool enabled_ = true, selected_ = false, highlighted_ = false;
    bool zoomOnTouchDown_ = true, adjustBackground_ = true;
    bool pushed_ = false;
    float restScale_ = 1;  // the scale to return to after the touch-down zoom
};

}  // namespace gv
