/*
 * Loads picture files into SDL textures and hands them out by name, whole or as frames cut from a
 * packed sheet. A picture goes from file to surface, is converted to a pixel format the renderer
 * takes, uploaded, then wrapped in a counted object. The texture cache keeps two maps: one owns
 * textures, the other holds plain pointers to those still alive, so each texture must take itself
 * out of the second when it dies. Sheets get their picture through the texture cache, and their
 * frames hold that texture. Uploading needs the director's renderer to exist.
 */
#include "scene/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/PropertyList.h"
#include "scene/Renderer.h"

namespace gv {

namespace {
// The first format with alpha the renderer takes as it is: SDL converts any
// other on upload, and some renderers on every draw.
Uint32 nativeFormat(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) return info.texture_formats[i];
    // Reached when the query fails or the renderer lists no format with alpha.
    return SDL_PIXELFORMAT_ARGB8888;
}

// Whether every pixel of a 32-bit surface with alpha is fully opaque.
bool everyPixelOpaque(const SDL_Surface* surface) {
    const Uint32 mask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the row's pixels, so the offset is added to a byte
        // pointer before the cast. With mask 0xFF000000, a pixel 0x80FFFFFF leaves 0x80000000,
        // which differs from the mask and ends the search.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

struct Upload {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

Upload uploadSurface(SDL_Surface* surface) {
    Renderer* renderer = Director::instance().renderer();
    if (!renderer || !surface) return {};
    SDL_Renderer* sdl = renderer->sdl();
    const Uint32 format = nativeFormat(sdl);
    SDL_Surface* converted =
        surface->format->format == format ? surface : SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!converted) return {};
    Upload upload;
    upload.texture =
        SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (upload.texture) {
        SDL_UpdateTexture(upload.texture, nullptr, converted->pixels, converted->pitch);
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // Tested on the converted pixels: the surface passed in may be 24-bit or use a palette,
        // which 32-bit reads would misread.
        upload.opaque = everyPixelOpaque(converted);
    }
    // Without a conversion this is the caller's own surface, which the caller still frees.
    if (converted != surface) SDL_FreeSurface(converted);
    return upload;
}

// Keeps the slash so a file name can be appended directly: "ui/main.plist" gives "ui/", and
// "main.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

Texture2D* Texture2D::create(SDL_Texture* texture, int pixelWidth, int pixelHeight) {
    return createAutoreleased<Texture2D>(texture, pixelWidth, pixelHeight);
}

Texture2D* Texture2D::createFromSurface(SDL_Surface* surface) {
    const Upload upload = uploadSurface(surface);
    // A null surface also ends here, before its size is read below.
    if (!upload.texture) return nullptr;
    Texture2D* texture = create(upload.texture, surface->w, surface->h);
    texture->opaque_ = upload.opaque;
    return texture;
}

bool Texture2D::init(SDL_Texture* texture, int pixelWidth, int pixelHeight) {
    if (!texture) return false;
    texture_ = texture;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    return true;
}

Texture2D::~Texture2D() {
    // The live map holds plain pointers, so an entry left behind would let addImage return a
    // destroyed texture. The name is empty for a texture that was never cached or whose cache is
    // gone.
    if (!cacheName_.empty()) TextureCache::instance().forget(this);
    if (texture_) SDL_DestroyTexture(texture_);
}

void Texture2D::replaceSdlTexture(SDL_Texture* texture) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = texture;
}

// Worked out on each call from the current scale factor: 200 pixels at a factor of 2 are 100
// points.
Size Texture2D::contentSize() const {
    float scale = Director::instance().contentScaleFactor();
    return {pixelWidth_ / scale, pixelHeight_ / scale};
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    // Textures that outlive the cache must not reach back into it.
    for (auto& [name, texture] : live_) texture->cacheName_.clear();
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    if (auto it = live_.find(name); it != live_.end()) {
        textures_[name] = it->second;  // still in use: taken back, not read again
        return it->second;
    }
    if (failed_.count(name)) return nullptr;
    std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        logLine("picture not found: " + name);
        failed_.insert(name);
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        logLine("picture unreadable: " + path + " (" + IMG_GetError() + ")");
        failed_.insert(name);
        return nullptr;
    }
    ++picturesRead_;
    Texture2D* texture = Texture2D::createFromSurface(surface);
    SDL_FreeSurface(surface);
    // Unlike a missing or unreadable file, a failed upload is not remembered, so a call made once
    // a renderer exists reads the file again.
    if (!texture) {
        logLine("picture could not be uploaded: " + path + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    // The path lets reloadAllTextures find the file again; the name lets the destructor remove the
    // live entry set below.
    texture->setPath(path);
    texture->cacheName_ = name;
    textures_[name] = texture;
    live_[name] = texture;
    return texture;
}

void TextureCache::forget(const Texture2D* texture) {
    auto it = live_.find(texture->cacheName_);
    if (it != live_.end() && it->second == texture) live_.erase(it);
}

// Sees only textures the cache still owns; one let go but alive elsewhere gives null here, though
// addImage would find it.
Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

// The live entry stays while something else holds the texture, so the next addImage returns the
// same object instead of reading the file.
void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(name);
    failed_.erase(name);
}
void TextureCache::removeAllTextures() {
    textures_.clear();
    letGo_.clear();
    failed_.clear();
}

void TextureCache::removeUnusedTextures() {
    // Moving the references keeps the counts up until endFrame. A picture asked for before then is
    // found in the live map and owned again, so clearing this list does not free it.
    for (auto& [name, texture] : textures_) letGo_.push_back(std::move(texture));
    textures_.clear();
    failed_.clear();
}

void TextureCache::endFrame() {
    letGo_.clear();
}

std::vector<RefPtr<Texture2D>> TextureCache::liveTextures() const {
    std::vector<RefPtr<Texture2D>> all;
    for (const auto& [name, texture] : live_) all.emplace_back(texture);
    return all;
}

// Walks the live map, so textures the cache has let go of are covered too. Nothing is added to or
// removed from the map during the loop, since only the SDL texture inside each object changes.
void TextureCache::reloadAllTextures() {
    for (auto& [name, texture] : live_) {
        SDL_Surface* surface = IMG_Load(texture->path().c_str());
        if (!surface) continue;
        const Upload fresh = uploadSurface(surface);
        SDL_FreeSurface(surface);
        if (!fresh.texture) continue;
        // Replaced in place so every sprite keeps its texture object.
        texture->replaceSdlTexture(fresh.texture);
        texture->opaque_ = fresh.opaque;
    }
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    return true;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    // A sheet already loaded is not read again until its frames are removed.
    if (framesOfFile_.count(plistName)) return true;
    std::optional<Value> sheet = readPropertyList(plistName);
    if (!sheet) return false;  // already logged
    const Value& textureName = (*sheet)["texture"];
    const Value& frames = (*sheet)["frames"];
    if (textureName.type() != Value::Type::String || frames.type() != Value::Type::Map) {
        logLine("sprite sheet " + plistName +
                ": needs a \"texture\" text and a \"frames\" dictionary");
        return false;
    }
    // The picture's name is relative to the sheet: "ui/main.plist" naming "main.png" asks for
    // "ui/main.png".
    Texture2D* texture =
        TextureCache::instance().addImage(folderOf(plistName) + textureName.asString());
    if (!texture) return false;
    float scale = Director::instance().contentScaleFactor();
    std::vector<std::string> names;
    for (const auto& [name, f] : frames.asMap()) {
        // An incomplete frame is skipped and logged; the others still load and the call still
        // returns true.
        if (!f.has("x") || !f.has("y") || !f.has("w") || !f.has("h")) {
            logLine("sprite sheet " + plistName + ": frame " + name + " lacks x, y, w or h");
            continue;
        }
        // Pixels become points by float division, so odd values keep their half: at a factor of 2,
        // x = 33 gives 16.5.
        Rect rect(f["x"].asInt() / scale, f["y"].asInt() / scale, f["w"].asInt() / scale,
                  f["h"].asInt() / scale);
        frames_[name] = SpriteFrame::create(texture, rect);
        names.push_back(name);
    }
    // Recorded only once the sheet and its texture have loaded, so a failed call can be tried
    // again.
    framesOfFile_[plistName] = std::move(names);
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    auto it = framesOfFile_.find(plistName);
    if (it == framesOfFile_.end()) return;
    // A frame held elsewhere lives on with its texture; only the lookup by name ends.
    for (const auto& name : it->second) frames_.erase(name);
    framesOfFile_.erase(it);
}

// Replaces any frame of the same name. It is not listed under a sheet, so removeAll is what
// normally drops it.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    // Must be cleared with the frames, or loading a sheet again would return true without
    // restoring them.
    framesOfFile_.clear();
}

}  // namespace gv
