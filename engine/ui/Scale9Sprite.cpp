#include "ui/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "scene/Renderer.h"

namespace gv {

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::instance().addImage(file);  // logs a missing file
    if (!texture) return nullptr;
    Size s = texture->contentSize();
    return createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, s.width, s.height)),
                                 capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(frame, capInsets);
}

bool Scale9Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Scale9Sprite::init(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->texture()) return false;
    init();
    frame_ = frame;
    originalSize_ = frame->rect().size;
    const float w = originalSize_.width, h = originalSize_.height;
    capInsets_ = capInsets.size == Size() ? Rect(w / 3, h / 3, w / 3, h / 3) : capInsets;
    setContentSize(originalSize_);
    return true;
}

namespace {
// Splits a length into the three bands of one axis: the two fixed ends keep
// their size (shrunk alike when they do not fit) and the middle takes the rest.
// Returns the four boundaries along the axis.
std::array<float, 4> splitLength(float length, float lead, float trail) {
    if (lead + trail > length && lead + trail > 0) {
        float k = length / (lead + trail);
        lead *= k;
        trail *= k;
    }
    return {0, lead, length - trail, length};
}
}  // namespace

void Scale9Sprite::draw(Renderer& renderer, const Affine& world, const Color4B& color) {
    if (!frame_ || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    const Rect& fr = frame_->rect();
    const float w = originalSize_.width, h = originalSize_.height;
    // Fixed ends in picture points; insets are measured from the top-left.
    const float left = std::clamp(capInsets_.minX(), 0.f, w);
    const float right = std::clamp(w - capInsets_.maxX(), 0.f, w - left);
    const float top = std::clamp(capInsets_.minY(), 0.f, h);
    const float bottom = std::clamp(h - capInsets_.maxY(), 0.f, h - top);
    // Source boundaries (texture points, x right, y down) and where they land
    // (node points, x right, y up) — bottom row first on both.
    const float srcX[4] = {fr.minX(), fr.minX() + left, fr.maxX() - right, fr.maxX()};
    const float srcY[4] = {fr.maxY(), fr.maxY() - bottom, fr.minY() + top, fr.minY()};
    const auto dstX = splitLength(contentSize_.width, left, right);
    const auto dstY = splitLength(contentSize_.height, bottom, top);
    const Size ts = frame_->texture()->contentSize();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float x0 = dstX[col], x1 = dstX[col + 1];
            float y0 = dstY[row], y1 = dstY[row + 1];
            if (x1 <= x0 || y1 <= y0) continue;  // a band of zero size
            Vec2 corners[4] = {world.apply({x0, y0}), world.apply({x1, y0}), world.apply({x0, y1}),
                               world.apply({x1, y1})};
            float u0 = srcX[col] / ts.width, u1 = srcX[col + 1] / ts.width;
            float vBottom = srcY[row] / ts.height, vTop = srcY[row + 1] / ts.height;
            Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
            renderer.drawQuad(frame_->texture(), corners, uv, color);
        }
    }
}

}  // namespace gv
