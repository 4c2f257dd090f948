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
    if (!batch_->vertices.empty() && (sdlTexture != batchTexture_ || blend != batchBlend_)) flush();
    batchTexture_ = sdlTexture;
    batchBlend_ = blend;
    // Grown once a quad and written in place: this runs for every sprite.
    std::vector<SDL_Vertex>& vertices = batch_->vertices;
    std::vector<int>& indices = batch_->indices;
    const std::size_t first = vertices.size(), firstIndex = indices.size();
    vertices.resize(first + 4);
    indices.resize(firstIndex + 6);
    SDL_Vertex* v = vertices.data() + first;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p =
            wholePixels_ ? Vec2{roundToPixel(pixels[i].x), roundToPixel(pixels[i].y)} : pixels[i];
        v[i] = {{p.x, p.y}, c, {uv[i].x, uv[i].y}};
    }
    const int base = static_cast<int>(first);
    int* index = indices.data() + firstIndex;
    index[0] = base, index[1] = base + 1, index[2] = base + 2;
    index[3] = base + 2, index[4] = base + 1, index[5] = base + 3;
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
