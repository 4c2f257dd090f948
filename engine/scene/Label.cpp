/*
 * Shows text in two ways: LabelTTF renders it into a single texture with SDL_ttf, and LabelBMFont
 * places one sprite per visible glyph, cut from the page pictures of a bitmap font. Both decode
 * and wrap the text in pixels at the content scale, then divide by that scale for sizes in points.
 * Setters that affect the layout ignore an equal value and otherwise redo the whole label at once.
 * Opened fonts are shared between labels, through FontCache here and through BMFont's own cache.
 */
#include "scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "scene/BMFont.h"
#include "scene/TextLayout.h"

namespace gv {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

std::string& defaultFontFile() {
    static std::string path;
    return path;
}

float contentScale() {
    return Director::instance().contentScaleFactor();
}

// The share of a line's free width that goes to its left: a 60 px line in a 100 px box starts at
// 0, 20 or 40.
float alignFactor(TextHAlignment a) {
    return a == TextHAlignment::Left ? 0.f : a == TextHAlignment::Center ? 0.5f : 1.f;
}

// Opened fonts by file and pixel size, closed at exit.
class FontCache {
public:
    static FontCache& instance() {
        static FontCache cache;
        return cache;
    }
    ~FontCache() {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
    }

    // The path is resolved on every call, so a newly set default font counts from the next lookup
    // on. A null entry also records a failed start or open, which is therefore neither retried nor
    // logged again for that file and size.
    TTF_Font* font(int pixelSize) {
        std::string path = fontPath();
        if (path.empty()) return nullptr;
        auto [it, fresh] = fonts_.try_emplace({path, pixelSize}, nullptr);
        if (!fresh) return it->second;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            logLine(std::string("text labels: SDL_ttf could not start (") + TTF_GetError() + ")");
            return nullptr;
        }
        it->second = TTF_OpenFont(path.c_str(), pixelSize);
        if (!it->second)
            logLine("text labels: font " + path + " could not be opened (" + TTF_GetError() + ")");
        return it->second;
    }

private:
    // Every font name resolves to one file: the one the game set, the
    // resource tree's, or the system's.
    std::string fontPath() {
        // The error_code overload makes a failing file check count as "no such file" instead of
        // throwing.
        std::error_code ec;
        const std::string& preferred = defaultFontFile();
        if (!preferred.empty() && std::filesystem::is_regular_file(preferred, ec)) return preferred;
        std::string bundled = FileUtils::instance().fullPathForFilename("fonts/ipagp.ttf");
        if (!bundled.empty()) return bundled;
        if (std::filesystem::is_regular_file(kSystemFont, ec)) return kSystemFont;
        // The message appears once, but the search is repeated on each call, so a font file that
        // turns up later is still found.
        if (!reportedMissing_)
            logLine("text labels: no font file (tried " + preferred + ", fonts/ipagp.ttf, " +
                    kSystemFont + ")");
        reportedMissing_ = true;
        return {};
    }

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool reportedMissing_ = false;
};

}  // namespace

// --- LabelTTF ------------------------------------------------------------------

void LabelTTF::setDefaultFontFile(const std::string& path) {
    // Labels already rendered keep their texture until something makes them render again.
    defaultFontFile() = path;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleased<LabelTTF>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool LabelTTF::init() {
    return Sprite::init();
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize,
                    const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // The fields are set directly, not through the setters, so the text is rendered just once.
    Sprite::init();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

// The name is kept for whoever reads it back; the face is always the bundled one.
void LabelTTF::setFontName(const std::string& name) {
    fontName_ = name;
}

void LabelTTF::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
    if (a == hAlign_) return;
    hAlign_ = a;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
    if (a == vAlign_) return;
    vAlign_ = a;
    updateTexture();
}

// Renders white glyphs (the node colour tints them) at the content scale
// into one texture; its size in points is its pixel size over the scale.
void LabelTTF::updateTexture() {
    // Dropped first, so that the early returns below leave no outdated picture.
    texture_ = nullptr;
    float scale = contentScale();
    std::u32string text = text::decodeUtf8(text_);
    // A 14 point label at scale 2 opens the font at 28 px. The floor of 1 covers sizes that round
    // to 0 or are negative.
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    TTF_Font* font = text.empty() ? nullptr : FontCache::instance().font(pixelSize);
    if (!font) {
        setTextureRect(Rect());
        return;
    }
    auto measure = [font](std::u32string_view run) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text::encodeUtf8(run).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    // The measure works in pixels, so the wrap width is scaled to match.
    std::vector<std::u32string> lines = text::wrapLines(text, dimensions_.width * scale, measure);
    std::vector<int> widths;
    int textWidth = 0;
    for (const auto& line : lines) {
        widths.push_back(static_cast<int>(measure(line)));
        textWidth = std::max(textWidth, widths.back());
    }
    // Some faces draw descenders below the descent they declare ("g" and "y"
    // of the bundled one go three pixels lower at 28 px); the rendered lines
    // are as tall as their glyphs, and a box sized by the text keeps that room.
    std::vector<SDL_Surface*> rendered;
    // How far the tallest rendered line exceeds the font's declared height: 33 px glyphs in a 30
    // px font give 3.
    int overhang = 0;
    for (const auto& line : lines) {
        // An empty line keeps a null place, so `rendered` and `lines` share their indices.
        SDL_Surface* glyphs = line.empty()
                                  ? nullptr
                                  : TTF_RenderUTF8_Blended(font, text::encodeUtf8(line).c_str(),
                                                           {255, 255, 255, 255});
        if (glyphs) overhang = std::max(overhang, glyphs->h - TTF_FontHeight(font));
        rendered.push_back(glyphs);
    }
    // Has to run on every way out from here on. SDL_FreeSurface accepts the nulls of empty lines.
    auto freeRendered = [&rendered] {
        for (SDL_Surface* glyphs : rendered) SDL_FreeSurface(glyphs);
    };
    int lineSkip = TTF_FontLineSkip(font);
    // The line skip counts only between lines: three lines with skip 30 and height 28 take 2 * 30
    // + 28 = 88 px.
    int textHeight = static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font);
    // A dimension of 0 or less means "as large as the text". A given one is rounded up, so that
    // the canvas covers a fraction of a pixel.
    int boxWidth =
        dimensions_.width > 0 ? static_cast<int>(std::ceil(dimensions_.width * scale)) : textWidth;
    int boxHeight = dimensions_.height > 0 ? static_cast<int>(std::ceil(dimensions_.height * scale))
                                           : textHeight + overhang;
    // Set before any drawing, so the label has its size even when no canvas or texture can be
    // made.
    setTextureRect(Rect(0, 0, boxWidth / scale, boxHeight / scale));
    SDL_Surface* canvas =
        boxWidth > 0 && boxHeight > 0  // only line breaks: nothing to draw
            ? SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888)
            : nullptr;
    if (!canvas) {
        freeRendered();
        return;
    }
    // Transparent white, so blending white glyphs keeps their edges white.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    float vFactor = vAlign_ == TextVAlignment::Top      ? 0.f
                    : vAlign_ == TextVAlignment::Center ? 0.5f
                                                        : 1.f;
    // In a box 100 px high, 60 px of text leave 40, so centred text starts at 20. Text taller than
    // its box makes this negative, and the blit clips what sticks out. A box sized by the text has
    // nothing to share out, which leaves the overhang room at the bottom.
    int free = dimensions_.height > 0 ? boxHeight - textHeight : 0;
    int top = static_cast<int>(std::lround(free * vFactor));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!rendered[i]) continue;
        // Lines can overlap by the overhang; blending keeps the clear pixels of one line from
        // wiping out descenders of the line above.
        SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_BLEND);
        // The blit takes only the position from this rectangle, so its size can stay 0.
        SDL_Rect at{static_cast<int>(std::lround((boxWidth - widths[i]) * alignFactor(hAlign_))),
                    top + static_cast<int>(i) * lineSkip, 0, 0};
        SDL_BlitSurface(rendered[i], nullptr, canvas, &at);
    }
    freeRendered();
    texture_ = Texture2D::createFromSurface(canvas);  // null without a renderer; the size stands
    SDL_FreeSurface(canvas);
}

// --- LabelBMFont -------------------------------------------------------------------

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    return createAutoreleased<LabelBMFont>(text, fntFile, width, alignment);
}

bool LabelBMFont::init() {
    SpriteBatchNode::init();
    setAnchorPoint({0.5f, 0.5f});
    // Lets the label's colour and opacity reach the glyph sprites, which are its children.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, float width,
                       TextHAlignment alignment) {
    init();
    text_ = text;
    fntFile_ = fntFile;
    width_ = width;
    alignment_ = alignment;
    font_ = BMFont::load(fntFile);
    // A page id the font left out gets a null entry, so that an index into `pages_` is still the
    // page id.
    if (font_)
        for (const auto& page : font_->pages)
            pages_.push_back(page.empty() ? nullptr : TextureCache::instance().addImage(page));
    // The batch node itself takes the first page; glyphs of other pages bring their own texture.
    SpriteBatchNode::init(pages_.empty() ? nullptr : pages_.front().get());
    rebuild();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void LabelBMFont::setWidth(float width) {
    if (width == width_) return;
    width_ = width;
    rebuild();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    rebuild();
}

// Works in the font's pixels, then places the glyph sprites in points.
void LabelBMFont::rebuild() {
    // Nothing is reused: every change removes the old glyph sprites and makes new ones.
    removeAllChildren();
    if (!font_) {
        setContentSize(Size());
        return;
    }
    const BMFont& font = *font_;
    float scale = contentScale();
    // Adds up kerning and advance: A with 10, then V with 9 and a kerning of -2, gives 17.
    // Characters without a glyph add nothing and do not become `prev`. The placing loop below must
    // step the same way, or aligned lines would be off.
    auto measure = [&font](std::u32string_view run) {
        float x = 0;
        char32_t prev = 0;
        for (char32_t c : run) {
            if (const BMGlyph* g = font.glyph(c)) {
                x += font.kerningBetween(prev, c) + g->xAdvance;
                prev = c;
            }
        }
        return x;
    };
    std::vector<std::u32string> lines =
        text::wrapLines(text::decodeUtf8(text_), width_ * scale, measure);
    float boxWidth = width_ * scale;
    // Without a set width the box is as wide as its widest line, and alignment then shifts only
    // the shorter ones.
    if (width_ <= 0)
        for (const auto& line : lines) boxWidth = std::max(boxWidth, measure(line));
    float boxHeight = static_cast<float>(lines.size()) * font.lineHeight;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = (boxWidth - measure(lines[i])) * alignFactor(alignment_);
        // y points up, so the first line starts at the top of the box: two lines of 20 px have
        // their tops at 40 and 20.
        float top = boxHeight - static_cast<float>(i) * font.lineHeight;
        char32_t prev = 0;
        for (char32_t c : lines[i]) {
            const BMGlyph* g = font.glyph(c);
            if (!g) continue;
            x += font.kerningBetween(prev, c);
            prev = c;
            // A glyph may name a page the font never declared or whose picture did not load. It
            // gets no sprite, but the pen still moves on, so the rest of the line keeps its place.
            bool hasPage = g->page >= 0 && static_cast<std::size_t>(g->page) < pages_.size() &&
                           pages_[g->page];
            // Glyphs without an area, as a space often is, only advance the pen.
            if (hasPage && g->width > 0 && g->height > 0) {
                Sprite* sprite = Sprite::createWithTexture(
                    pages_[g->page],
                    Rect(g->x / scale, g->y / scale, g->width / scale, g->height / scale));
                sprite->setAnchorPoint({0, 0});
                // The sprite is placed by its lower left corner, while yOffset counts down from
                // the line's top: with top 40, yOffset 5 and height 12 it sits at y 23, before
                // scaling to points.
                sprite->setPosition((x + g->xOffset) / scale,
                                    (top - g->yOffset - g->height) / scale);
                // Pages of a multi-page font are other textures; the renderer
                // batches whatever is consecutive.
                Node::addChild(sprite, 0, sprite->tag());
            }
            x += g->xAdvance;
        }
    }
    setContentSize(Size(boxWidth / scale, boxHeight / scale));
}

}  // namespace gv
