// A nine-slice picture: the corners keep their size, the edges stretch along
// one axis and the middle along both, so a panel or button background can be
// drawn at any preferred size.
#pragma once

#include <string>

#include "scene/Sprite.h"

namespace gv {

class Scale9Sprite : public Node {
public:
    // capInsets is the stretchable middle rectangle in points, measured from
    // the picture's top-left corner; an empty rectangle means the middle third.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    bool init() override;
    bool init(SpriteFrame* frame, const Rect& capInsets);

    // The size drawn at; the same as the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& preferredSize() const { return contentSize_; }
    const Size& originalSize() const { return originalSize_; }
    SpriteFrame* spriteFrame() const { return frame_.get(); }

    void draw(Renderer& renderer, const Affine& world, const Color4B& color) override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
    Size originalSize_;
};

}  // namespace gv
