/*
 * Turns a picture file, texture or sheet frame into a textured rectangle and hands it to Renderer.
 * The setters end in setTextureRect, which keeps the content size equal to the shown area, and
 * draw later maps that area to texture coordinates. Merging into one draw call happens in
 * Renderer, so the batch node only screens its children.
 */
#include "scene/Sprite.h"

#include "core/Log.h"
#include "scene/Renderer.h"

namespace gv {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    if (Texture2D* texture = TextureCache::instance().addImage(file)) sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPoints) {
    return createAutoreleased<Sprite>(texture, rectInPoints);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    sprite->setDisplayFrameName(name);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(Texture2D* texture, const Rect& rect) {
    init();
    // Assigned directly, since setTexture would first select the whole texture.
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture, bool keepRect) {
    texture_ = texture;
    if (!keepRect)
        setTextureRect(texture
                           ? Rect(0, 0, texture->contentSize().width, texture->contentSize().height)
                           : Rect());
}

void Sprite::setTextureRect(const Rect& rectInPoints) {
    rect_ = rectInPoints;
    setContentSize(rect_.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current picture in place.
    if (!frame) return;
    texture_ = frame->texture();
    setTextureRect(frame->rect());
}

// Sheet frames win over files of the same name; when neither is found, the sprite keeps what it
// showed.
void Sprite::setDisplayFrameName(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name))
        setSpriteFrame(frame);
    else if (Texture2D* texture = TextureCache::instance().addImage(name))
        setTexture(texture);
}

void Sprite::draw(Renderer& renderer, const Affine& world, const Color4B& color) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // Both sizes are in points, so the quotients are fractions: x 50 to 150 of a 200-point-wide
    // texture gives u 0.25 to 0.75, and flipX swaps the two.
    Size ts = texture_->contentSize();
    float u0 = rect_.minX() / ts.width, u1 = rect_.maxX() / ts.width;
    float v0 = rect_.minY() / ts.height, v1 = rect_.maxY() / ts.height;  // v0 = top
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    // The quad is sized by contentSize_, so changing that alone stretches the picture.
    renderer.drawRect(texture_.get(), world, contentSize_, uv, color, additive_);
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
    return createAutoreleased<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(Texture2D* texture) {
    texture_ = texture;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        logLine("sprite batch: only sprites can be added");
        return;
    }
    // Only logged: the sprite is still added and draws with its own texture, which makes Renderer
    // flush at the change.
    if (texture_ && sprite->texture() && sprite->texture() != texture_.get())
        logLine("sprite batch: a sprite of another texture was added (" +
                sprite->texture()->path() + ")");
    Node::addChild(child, zOrder, tag);
}

}  // namespace gv
