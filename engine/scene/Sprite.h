// Textured quads and the batch node that groups sprites of one texture.
#pragma once

#include <string>

#include "scene/Node.h"
#include "scene/Texture.h"

namespace gv {

class Sprite : public Node {
public:
    // A missing picture gives an empty sprite (and a log line), never null,
    // so a screen with a missing file still builds.
    static Sprite* create(const std::string& file);
    static Sprite* create() { return createAutoreleased<Sprite>(); }
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPoints);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame from the sprite-frame cache, or else a picture file of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool init(Texture2D* texture, const Rect& rect);

    Texture2D* texture() const { return texture_.get(); }
    // Sets the texture and, unless keepRect, its whole area as the rectangle.
    void setTexture(Texture2D* texture, bool keepRect = false);
    const Rect& textureRect() const { return rect_; }
    // The texture area shown, in points; the content size follows it.
    void setTextureRect(const Rect& rectInPoints);
    void setSpriteFrame(SpriteFrame* frame);
    // Shows a picture file or sheet frame by name (same rule as create).
    void setDisplayFrameName(const std::string& name);

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    // Additive blending, for glows and sparkles.
    void setAdditiveBlend(bool additive) { additive_ = additive; }
    bool isAdditiveBlend() const { return additive_; }

    void draw(Renderer& renderer, const Affine& world, const Color4B& color) override;

protected:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    bool additive_ = false;
};

// A node whose sprite children share one texture; the renderer sends them out
// as one draw call.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture2D* texture);
    bool init() override { return true; }
    bool init(Texture2D* texture);
    Texture2D* texture() const { return texture_.get(); }
    // Children must be sprites of the batch's texture.
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

private:
    RefPtr<Texture2D> texture_;
};

}  // namespace gv
