#include "scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "scene/Texture.h"

namespace gv {

// The arrays keep their size from frame to frame; `quads` says how much of
// them the pending batch uses, so a frame writes each vertex once and no
// index at all.
struct Renderer::Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::size_t quads = 0;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), batch_(std::make_unique<Batch>()) {
    SDL_RendererInfo info{};
    // Software rendering gets its corners rounded to whole pixels; quads that share a corner round
    // it alike, so their edges still meet.
    wholePixels_ =
        sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
Renderer::~Renderer() = default;

namespace {
// Half away from zero, as std::round, but inline: it runs for every corner.
float roundToPixel(float v) {
    return static_cast<float>(static_cast<long>(v + (v < 0 ? -0.5f : 0.5f)));
}
}  // namespace

void Renderer::drawQuad(Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4],
                        const Color4B& color, bool additive) {
    Vec2 pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = worldToPixels_.apply(corners[i]);
    pushQuad(texture, pixels, uv, color, additive);
}

void Renderer::drawRect(Texture2D* texture, const Affine& nodeToWorld, const Size& size,
                        const Vec2 uv[4], const Color4B& color, bool additive) {
    const Affine t = worldToPixels_ * nodeToWorld;
    const Vec2 origin{t.tx, t.ty};
    const Vec2 across{t.a * size.width, t.b * size.width};
    const Vec2 up{t.c * size.height, t.d * size.height};
    Vec2 pixels[4] = {origin, origin + across, origin + up, origin + across + up};
    pushQuad(texture, pixels, uv, color, additive);
}

void Renderer::pushQuad(Texture2D* texture, Vec2 pixels[4], const Vec2 uv[4], const Color4B& color,
                        bool additive) {
    if (color.a == 0) return;
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture() : nullptr;
    if (texture && !sdlTexture) return;
    const Blend blend = additive                                           ? Blend::Additive
                        : texture && texture->isOpaque() && color.a == 255 ? Blend::None
                                                                           : Blend::Alpha;
    if (batch_->quads > 0 && (sdlTexture != batchTexture_ || blend != batchBlend_)) flush();
    batchTexture_ = sdlTexture;
    batchBlend_ = blend;
    // Written in place into arrays that only ever grow: this runs for every sprite.
    Batch& batch = *batch_;
    if (batch.vertices.size() < (batch.quads + 1) * 4) {
        // Quad k is always the vertices 4k … 4k + 3 as two triangles, so the
        // indices are written as the arrays grow, not with every quad.
        batch.vertices.resize(std::max<std::size_t>(64, batch.vertices.size() * 2));
        const std::size_t quads = batch.vertices.size() / 4;
        batch.indices.reserve(quads * 6);
        for (std::size_t k = batch.indices.size() / 6; k < quads; ++k) {
            const int base = static_cast<int>(k * 4);
            for (int i : {0, 1, 2, 2, 1, 3}) batch.indices.push_back(base + i);
        }
    }
    SDL_Vertex* v = batch.vertices.data() + batch.quads * 4;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p =
            wholePixels_ ? Vec2{roundToPixel(pixels[i].x), roundToPixel(pixels[i].y)} : pixels[i];
        v[i] = {{p.x, p.y}, c, {uv[i].x, uv[i].y}};
    }
    ++batch.quads;
}

void Renderer::flush() {
    if (batch_->quads == 0) return;
    const int vertexCount = static_cast<int>(batch_->quads * 4);
    const int indexCount = static_cast<int>(batch_->quads * 6);
    const SDL_BlendMode mode = batchBlend_ == Blend::Additive ? SDL_BLENDMODE_ADD
                               : batchBlend_ == Blend::None   ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, mode);
    else
        SDL_SetRenderDrawBlendMode(sdl_, mode);
    SDL_RenderGeometry(sdl_, batchTexture_, batch_->vertices.data(), vertexCount,
                       batch_->indices.data(), indexCount);
    ++drawCalls_;
    if (recording_) {
        DrawCall call{batchTexture_,
                      batchBlend_,
                      std::nullopt,
                      {},
                      {batch_->indices.begin(), batch_->indices.begin() + indexCount}};
        if (!clips_.empty()) call.clip = clips_.back();
        for (int i = 0; i < vertexCount; ++i) {
            const SDL_Vertex& v = batch_->vertices[static_cast<std::size_t>(i)];
            call.vertices.push_back({{v.position.x, v.position.y},
                                     {v.color.r, v.color.g, v.color.b, v.color.a},
                                     {v.tex_coord.x, v.tex_coord.y}});
        }
        recording_->push_back(std::move(call));
    }
    batch_->quads = 0;
}

void Renderer::pushClipRect(const Rect& world) {
    const Rect pixels = boundsAfter(worldToPixels_, world);
    // Whole pixels, rounded at each edge, so that neighbouring rectangles meet.
    float minX = std::round(pixels.minX()), maxX = std::round(pixels.maxX());
    float minY = std::round(pixels.minY()), maxY = std::round(pixels.maxY());
    // Stores the overlap with the enclosing rectangle, so popping needs no recalculation. An outer
    // span of 0 to 100 and an inner one of 120 to 150 give minX 120 and maxX 100; the negative
    // width is raised to 0.
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        minX = std::max(minX, outer.minX()), maxX = std::min(maxX, outer.maxX());
        minY = std::max(minY, outer.minY()), maxY = std::min(maxY, outer.maxY());
    }
    flush();  // what was queued was meant for the previous rectangle
    clips_.push_back({minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY)});
    applyClip();
}

void Renderer::popClipRect() {
    if (clips_.empty()) return;
    // Quads queued under the inner rectangle must be drawn before it goes, or they would show in
    // the wider one.
    flush();
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        // A null rectangle turns clipping off altogether.
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    // An empty rectangle (nested ones that do not meet) shows nothing.
    SDL_Rect pixels{static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                    static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
    SDL_RenderSetClipRect(sdl_, &pixels);
}

}  // namespace gv
