// Draws textured, coloured triangles through SDL_RenderGeometry. Consecutive
// quads of one texture and blend mode are merged into one call; an opaque
// picture drawn at full opacity is copied without blending. Drawing can be
// limited to a stack of clip rectangles (scroll views, the design area).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gv {

class Texture2D;

class Renderer {
public:
    enum class Blend { Alpha, Additive, None };

    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    SDL_Renderer* sdl() const { return sdl_; }

    // World (points, y up) to target pixels (y down).
    void setWorldToPixels(const Affine& t) { worldToPixels_ = t; }
    const Affine& worldToPixels() const { return worldToPixels_; }

    // corners: bottom-left, bottom-right, top-left, top-right in world
    // points; uv the same corners in texture coordinates (0..1). A null
    // texture draws a plain coloured quad.
    void drawQuad(Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4], const Color4B& color,
                  bool additive = false);
    // The rectangle (0, 0)–size of a node's space, placed by `nodeToWorld`:
    // the same quad, with both transforms composed once instead of applied
    // to each corner (sprites draw this way).
    void drawRect(Texture2D* texture, const Affine& nodeToWorld, const Size& size, const Vec2 uv[4],
                  const Color4B& color, bool additive = false);
    // Sends out the pending batch.
    void flush();

    // From here on, drawing stays inside `world` (a rectangle in world points,
    // taken as its axis-aligned bounds on the target) and inside every
    // rectangle pushed before it. Each push needs its pop.
    void pushClipRect(const Rect& world);
    void popClipRect();

    // Draw calls sent since the counter was last reset.
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

    // One draw call as it was sent, in target pixels: what a frame costs
    // SDL alone (the benchmarks replay frames from these).
    struct Vertex {
        Vec2 position;
        Color4B color;
        Vec2 uv;
    };
    struct DrawCall {
        SDL_Texture* texture = nullptr;  // null: plain coloured triangles
        Blend blend = Blend::Alpha;
        std::optional<Rect> clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    // While set, every draw call is also appended to `calls`.
    void recordCallsInto(std::vector<DrawCall>* calls) { recording_ = calls; }

private:
    SDL_Renderer* sdl_;
    Affine worldToPixels_;
    // SDL's software renderer draws an axis-aligned quad as a blit of whole
    // pixels, cutting fractional edges off: a quad ending at 639.9 misses
    // column 639. On it, vertices go to whole pixels.
    bool wholePixels_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
    struct Batch;  // vertex and index arrays in SDL's layout
    std::unique_ptr<Batch> batch_;
    int drawCalls_ = 0;
    std::vector<Rect> clips_;  // target pixels, each inside the one before
    std::vector<DrawCall>* recording_ = nullptr;
    void applyClip();
    // Queues a quad whose corners are in target pixels already.
    void pushQuad(Texture2D* texture, Vec2 pixels[4], const Vec2 uv[4], const Color4B& color,
                  bool additive);
};

}  // namespace gv
