// Renders a glyph set from a TrueType font at one pixel size into page PNGs
// (white glyphs on transparent, so labels can tint them) and a BMFont text
// ".fnt" describing them.
//
//   gv_fontgen --font F.ttf --size PX --out DIR/NAME.fnt [--bold] [--outline PX]
//              [--chars TEXT] [--chars-file FILE] [--range 3041-30FF] ...
//              [--letters-font G.ttf --letters TEXT]
//
// The letters (which must also be in the glyph set) come from the second
// font: a fixed-width cut squeezes "m" and "%" into half a cell, where bold
// and the outline fill them in, so a counter font takes its digits from the
// fixed cut and its words from the proportional one.
//
// Pages are NAME_0.png, NAME_1.png ... beside the .fnt.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GlyphSet.h"
#include "Image.h"
#include "ShelfPacker.h"

namespace {

using gv::tools::Surface;

constexpr int kMaxPage = 2048;
constexpr int kSpacing = 2;
// The outline is a dark plum rather than black: it keeps glyphs readable on
// pale panels without looking harsh once tinted.
constexpr SDL_Color kOutlineColour{60, 40, 66, 220};

struct Options {
    std::string font;
    std::string out;
    int size = 0;
    int outline = 0;
    bool bold = false;
    std::set<char32_t> glyphs;
    std::string lettersFont;
    std::set<char32_t> letters;
};

struct Glyph {
    char32_t code = 0;
    Surface image;  // null for a glyph with no pixels (a space)
    int xoffset = 0;
    int yoffset = 0;
    int advance = 0;
};

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--bold") {
            o.bold = true;
        } else if (!hasValue) {
            std::fprintf(stderr, "gv_fontgen: %s needs a value\n", arg.c_str());
            return false;
        } else if (arg == "--font") {
            o.font = argv[++i];
        } else if (arg == "--out") {
            o.out = argv[++i];
        } else if (arg == "--size") {
            o.size = std::atoi(argv[++i]);
        } else if (arg == "--outline") {
            o.outline = std::atoi(argv[++i]);
        } else if (arg == "--letters-font") {
            o.lettersFont = argv[++i];
        } else if (arg == "--letters") {
            gv::tools::addText(o.letters, argv[++i]);
        } else if (arg == "--chars") {
            gv::tools::addText(o.glyphs, argv[++i]);
        } else if (arg == "--chars-file") {
            std::string text;
            if (!readFile(argv[++i], text)) {
                std::fprintf(stderr, "gv_fontgen: cannot read %s\n", argv[i]);
                return false;
            }
            gv::tools::addText(o.glyphs, text);
        } else if (arg == "--range") {
            if (!gv::tools::addRange(o.glyphs, argv[++i])) {
                std::fprintf(stderr, "gv_fontgen: bad range %s (want e.g. 3041-30FF)\n", argv[i]);
                return false;
            }
        } else {
            std::fprintf(stderr, "gv_fontgen: unknown option %s\n", arg.c_str());
            return false;
        }
    }
    if (o.font.empty() || o.out.empty() || o.size <= 0 || o.glyphs.empty() ||
        o.lettersFont.empty() != o.letters.empty()) {
        std::fprintf(stderr,
                     "usage: gv_fontgen --font F.ttf --size PX --out NAME.fnt [--bold] "
                     "[--outline PX] (--chars TEXT | --chars-file FILE | --range A-B)... "
                     "[--letters-font G.ttf --letters TEXT]\n");
        return false;
    }
    return true;
}

// The smallest rectangle holding every pixel that is not fully transparent.
SDL_Rect opaqueBounds(SDL_Surface* s) {
    int left = s->w, top = s->h, right = -1, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

Surface renderRgba(TTF_Font* font, char32_t code, SDL_Color colour) {
    Surface raw(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), colour));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// One glyph cropped to its pixels, the outline (if any) drawn behind the body.
// Offsets come from the font's metrics, relative to the pen at the line top,
// which lies `ascent` above the baseline.
Glyph renderGlyph(TTF_Font* body, TTF_Font* edge, int outline, int ascent, char32_t code) {
    Glyph g;
    g.code = code;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(body, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &g.advance);
    Surface fill = renderRgba(body, code, SDL_Color{255, 255, 255, 255});
    if (!fill) return g;
    const SDL_Rect box = opaqueBounds(fill.get());
    if (box.w == 0) return g;
    g.xoffset = minx - outline;
    g.yoffset = ascent - maxy - outline;
    g.image = gv::tools::makeSurface(box.w + 2 * outline, box.h + 2 * outline);
    if (edge) {
        Surface ring = renderRgba(edge, code, kOutlineColour);
        if (ring) {
            const SDL_Rect ringBox = opaqueBounds(ring.get());
            gv::tools::copyPixels(ring.get(), &ringBox, g.image.get(), (g.image->w - ringBox.w) / 2,
                                  (g.image->h - ringBox.h) / 2);
        }
    }
    SDL_Rect to{outline, outline, 0, 0};
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), &box, g.image.get(), &to);
    return g;
}

std::string pageName(const std::filesystem::path& fnt, int page) {
    return fnt.stem().string() + "_" + std::to_string(page) + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) return 2;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "gv_fontgen: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    // A face's body and, with an outline, the same face stroked for the ring.
    struct Face {
        Font body, edge;
    };
    auto openFace = [&o](const std::string& file) -> std::optional<Face> {
        Face face{Font(TTF_OpenFont(file.c_str(), o.size)),
                  Font(o.outline > 0 ? TTF_OpenFont(file.c_str(), o.size) : nullptr)};
        if (!face.body || (o.outline > 0 && !face.edge)) {
            std::fprintf(stderr, "%s: cannot open font: %s\n", file.c_str(), TTF_GetError());
            return std::nullopt;
        }
        const int style = o.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
        TTF_SetFontStyle(face.body.get(), style);
        if (face.edge) {
            TTF_SetFontStyle(face.edge.get(), style);
            TTF_SetFontOutline(face.edge.get(), o.outline);
        }
        return face;
    };
    std::optional<Face> main = openFace(o.font);
    std::optional<Face> letters = o.lettersFont.empty() ? std::nullopt : openFace(o.lettersFont);
    if (!main || (!o.lettersFont.empty() && !letters)) return 1;
    TTF_Font* body = main->body.get();
    const int ascent = TTF_FontAscent(body);

    std::vector<Glyph> glyphs;
    std::vector<gv::tools::PackSize> sizes;
    std::string missing;
    for (char32_t code : o.glyphs) {
        const Face& face = letters && o.letters.count(code) ? *letters : *main;
        if (!TTF_GlyphIsProvided32(face.body.get(), static_cast<Uint32>(code))) {
            char name[16];
            std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(code));
            missing += name;
            continue;
        }
        glyphs.push_back(renderGlyph(face.body.get(), face.edge.get(), o.outline, ascent, code));
        const auto& image = glyphs.back().image;
        sizes.push_back(image ? gv::tools::PackSize{image->w, image->h} : gv::tools::PackSize{});
    }
    if (!missing.empty()) {
        std::fprintf(stderr, "%s: not in %s, left out:%s\n", o.out.c_str(), o.font.c_str(),
                     missing.c_str());
    }

    const auto packed = gv::tools::packShelves(sizes, kMaxPage, kSpacing, true);
    if (!packed) {
        std::fprintf(stderr, "%s: a glyph is larger than a %d-pixel page\n", o.out.c_str(),
                     kMaxPage);
        return 1;
    }
    std::vector<Surface> pages;
    for (int i = 0; i < packed->pages; ++i) {
        pages.push_back(gv::tools::makeSurface(packed->width, packed->height));
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].image) continue;
        const auto& at = packed->places[i];
        gv::tools::copyPixels(glyphs[i].image.get(), nullptr, pages[at.page].get(), at.x, at.y);
    }

    const std::filesystem::path fnt(o.out);
    for (int i = 0; i < packed->pages; ++i) {
        if (!gv::tools::savePng(pages[i].get(), (fnt.parent_path() / pageName(fnt, i)).string())) {
            return 1;
        }
    }
    const char* family = TTF_FontFaceFamilyName(body);
    std::ostringstream text;
    text << "info face=\"" << (family ? family : "") << "\" size=" << o.size
         << " bold=" << (o.bold ? 1 : 0) << " italic=0 charset=\"\" unicode=1 stretchH=100"
         << " smooth=1 aa=1 padding=0,0,0,0 spacing=" << kSpacing << "," << kSpacing
         << " outline=" << o.outline << "\n";
    text << "common lineHeight=" << TTF_FontLineSkip(body) << " base=" << ascent
         << " scaleW=" << packed->width << " scaleH=" << packed->height
         << " pages=" << packed->pages << " packed=0\n";
    for (int i = 0; i < packed->pages; ++i) {
        text << "page id=" << i << " file=\"" << pageName(fnt, i) << "\"\n";
    }
    text << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        const auto& at = packed->places[i];
        const bool drawn = static_cast<bool>(g.image);
        text << "char id=" << static_cast<unsigned>(g.code) << " x=" << (drawn ? at.x : 0)
             << " y=" << (drawn ? at.y : 0) << " width=" << (drawn ? g.image->w : 0)
             << " height=" << (drawn ? g.image->h : 0) << " xoffset=" << g.xoffset
             << " yoffset=" << g.yoffset << " xadvance=" << g.advance
             << " page=" << (drawn ? at.page : 0) << " chnl=15\n";
    }
    std::ofstream out(o.out, std::ios::binary);
    out << text.str();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", o.out.c_str());
        return 1;
    }
    return 0;
}
