// Textures, sprite frames and their caches. Picture files live at content
// scale: a texture's size in points is its pixel size divided by the
// director's content scale factor.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

struct SDL_Texture;
struct SDL_Surface;

namespace gv {

class Texture2D : public Ref {
public:
    // Takes ownership of the SDL texture.
    static Texture2D* create(SDL_Texture* texture, int pixelWidth, int pixelHeight);
    // Uploads a copy of the surface's pixels (any format) in the renderer's
    // own format; a picture whose every pixel is opaque is marked so.
    static Texture2D* createFromSurface(SDL_Surface* surface);
    ~Texture2D() override;
    bool init(SDL_Texture* texture, int pixelWidth, int pixelHeight);

    SDL_Texture* sdlTexture() const { return texture_; }
    // Takes ownership of a new SDL texture with the same pixel size.
    void replaceSdlTexture(SDL_Texture* texture);
    int pixelWidth() const { return pixelWidth_; }
    // Every pixel fully opaque: drawn at full opacity without blending.
    bool isOpaque() const { return opaque_; }
    int pixelHeight() const { return pixelHeight_; }
    Size contentSize() const;  // points
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

private:
    friend class TextureCache;
    SDL_Texture* texture_ = nullptr;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool opaque_ = false;
    std::string path_;
    std::string cacheName_;  // the name the cache knows it by, while it does
};

// One texture per picture: a texture still in use somewhere is found again by
// its name even after the cache let go of it, so it is never loaded twice.
class TextureCache {
public:
    static TextureCache& instance();
    ~TextureCache();
    // The texture of a picture file (resolved through the search paths),
    // loaded on first use; null when it is missing or unreadable. Such a
    // failure is logged once and remembered, so asking again (every frame,
    // say) neither looks nor logs again until the name is removed.
    Texture2D* addImage(const std::string& name);
    Texture2D* textureForKey(const std::string& name) const;
    // Also forgets a failure, so the next addImage looks again.
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Lets go of every texture at the end of this frame, when the screen
    // being built holds what it shares with the last one: that stays, without
    // being read again, and the rest is freed.
    void removeUnusedTextures();
    // Called by the director once a frame's release pool is drained.
    void endFrame();
    // Every texture alive now: holding them keeps a screen's pictures loaded
    // while it is rebuilt from scratch.
    std::vector<RefPtr<Texture2D>> liveTextures() const;
    // Picture files read since the start (tests and benchmarks).
    std::size_t picturesRead() const { return picturesRead_; }
    // Re-uploads every texture still in use from its file (after the
    // renderer was recreated).
    void reloadAllTextures();

private:
    friend class Texture2D;
    void forget(const Texture2D* texture);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::map<std::string, Texture2D*> live_;  // every texture alive, cached or not
    std::vector<RefPtr<Texture2D>> letGo_;    // freed at the end of the frame
    std::set<std::string> failed_;
    std::size_t picturesRead_ = 0;
};

// A rectangle of a texture, in points.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect) {
        return createAutoreleased<SpriteFrame>(texture, rect);
    }
    bool init(Texture2D* texture, const Rect& rect);
    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

// Frames of packed sprite sheets. A sheet is a property list:
//   { "texture": "<png next to the plist>",
//     "frames": { "<name>": { "x", "y", "w", "h" } } }   (pixels, top-left origin)
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    // Loads every frame of the sheet; false (and a log line) on failure.
    bool addSpriteFramesWithFile(const std::string& plistName);
    void removeSpriteFramesFromFile(const std::string& plistName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeAll();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> framesOfFile_;
};

}  // namespace gv
