#include "scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "scene/Texture.h"

namespace gv {

struct Renderer::Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), batch_(std::make_unique<Batch>()) {
    SDL_RendererInfo info{};
    wholePixels_ =
        sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
Renderer::~Renderer() = default;

void Renderer::drawQuad(Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4],
                        const Color4B& color, bool additive) {
    if (color.a == 0) return;
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture() : nullptr;
    if (texture && !sdlTexture) return;
    const Blend blend = additive                                           ? Blend::Additive
                        : texture && texture->isOpaque() && color.a == 255 ? Blend::None
                                                                           : Blend::Alpha;
    if (!batch_->vertices.empty() && (sdlTexture != batchTexture_ || blend != batchBlend_)) flush();
    batchTexture_ = sdlTexture;
    batchBlend_ = blend;
    int base = static_cast<int>(batch_->vertices.size());
    SDL_Color c{color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = worldToPixels_.apply(corners[i]);
        if (wholePixels_) p = {std::round(p.x), std::round(p.y)};
        batch_->vertices.push_back({{p.x, p.y}, c, {uv[i].x, uv[i].y}});
    }
    for (int i : {0, 1, 2, 2, 1, 3}) batch_->indices.push_back(base + i);
}

void Renderer::flush() {
    if (batch_->vertices.empty()) return;
    const SDL_BlendMode mode = batchBlend_ == Blend::Additive ? SDL_BLENDMODE_ADD
                               : batchBlend_ == Blend::None   ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, mode);
    else
        SDL_SetRenderDrawBlendMode(sdl_, mode);
    SDL_RenderGeometry(sdl_, batchTexture_, batch_->vertices.data(),
                       static_cast<int>(batch_->vertices.size()), batch_->indices.data(),
                       static_cast<int>(batch_->indices.size()));
    ++drawCalls_;
    if (recording_) {
        DrawCall call{batchTexture_, batchBlend_, std::nullopt, {}, batch_->indices};
        if (!clips_.empty()) call.clip = clips_.back();
        for (const SDL_Vertex& v : batch_->vertices)
            call.vertices.push_back({{v.position.x, v.position.y},
                                     {v.color.r, v.color.g, v.color.b, v.color.a},
                                     {v.tex_coord.x, v.tex_coord.y}});
        recording_->push_back(std::move(call));
    }
    batch_->vertices.clear();
    batch_->indices.clear();
}

void Renderer::pushClipRect(const Rect& world) {
    const Rect pixels = boundsAfter(worldToPixels_, world);
    // Whole pixels, rounded at each edge, so that neighbouring rectangles meet.
    float minX = std::round(pixels.minX()), maxX = std::round(pixels.maxX());
    float minY = std::round(pixels.minY()), maxY = std::round(pixels.maxY());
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
    flush();
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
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
