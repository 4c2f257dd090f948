// Packs pictures into one sprite sheet and writes the frame list the engine's
// sprite-frame cache reads:
//   { texture: "<sheet png name>", frames: { "<file name>": {x, y, w, h} } }
// in pixels, origin top-left, no rotation, no trimming, 2 pixels between frames.
#include <SDL.h>
#include <SDL_image.h>
#include <plist/plist.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Image.h"
#include "ShelfPacker.h"

namespace {

constexpr int kPadding = 2;
constexpr int kMaxSide = 4096;

// The caller owns the returned dictionary until it is set into a parent. The casts to unsigned
// rely on no field being negative, since -1 would be written as a huge number.
plist_t rectDict(const SDL_Rect& r) {
    plist_t d = plist_new_dict();
    plist_dict_set_item(d, "x", plist_new_uint(static_cast<uint64_t>(r.x)));
    plist_dict_set_item(d, "y", plist_new_uint(static_cast<uint64_t>(r.y)));
    plist_dict_set_item(d, "w", plist_new_uint(static_cast<uint64_t>(r.w)));
    plist_dict_set_item(d, "h", plist_new_uint(static_cast<uint64_t>(r.h)));
    return d;
}

// Setting an item hands its node to the parent, so the single plist_free on root also releases the
// list and each frame's dictionary. The XML text is a separate allocation with its own free call.
bool writePlist(const std::string& path, const std::string& texture,
                const std::map<std::string, SDL_Rect>& frames) {
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "texture", plist_new_string(texture.c_str()));
    plist_t list = plist_new_dict();
    for (const auto& [name, rect] : frames) plist_dict_set_item(list, name.c_str(), rectDict(rect));
    plist_dict_set_item(root, "frames", list);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    std::ofstream out(path, std::ios::binary);
    out.write(xml, length);
    plist_to_xml_free(xml);
    plist_free(root);
    if (!out) std::fprintf(stderr, "%s: cannot write frame list\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

// Exits with 2 for bad usage, 1 for a failure and 0 once both outputs are written.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: gv_sheetpack OUT.png OUT.plist IN.png...\n");
        return 2;
    }
    const std::string outPng = argv[1];
    const std::string outPlist = argv[2];
    IMG_Init(IMG_INIT_PNG);

    // These three run in parallel: index i means the same input in each, and in the packer's
    // places below.
    std::vector<gv::tools::Surface> pictures;
    std::vector<std::string> names;
    std::vector<gv::tools::PackSize> sizes;
    for (int i = 3; i < argc; ++i) {
        auto picture = gv::tools::loadRgba(argv[i]);
        if (!picture) return 1;
        // Directories are dropped from the key, so a/hero.png and b/hero.png collide and are
        // rejected below.
        names.push_back(std::filesystem::path(argv[i]).filename().string());
        sizes.push_back({picture->w, picture->h});
        pictures.push_back(std::move(picture));
    }

    const auto packed = gv::tools::packShelves(sizes, kMaxSide, kPadding, false);
    if (!packed) {
        std::fprintf(stderr, "%s: the pictures do not fit on one %d x %d sheet\n", outPng.c_str(),
                     kMaxSide, kMaxSide);
        return 1;
    }
    auto sheet = gv::tools::makeSurface(packed->width, packed->height);
    std::map<std::string, SDL_Rect> frames;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& at = packed->places[i];
        gv::tools::copyPixels(pictures[i].get(), nullptr, sheet.get(), at.x, at.y);
        // emplace leaves an existing entry alone and reports false, which exposes a repeated name
        // before either output is written.
        if (!frames.emplace(names[i], SDL_Rect{at.x, at.y, sizes[i].w, sizes[i].h}).second) {
            std::fprintf(stderr, "%s: two pictures are named %s\n", outPng.c_str(),
                         names[i].c_str());
            return 1;
        }
    }
    if (!gv::tools::savePng(sheet.get(), outPng)) return 1;
    namespace fs = std::filesystem;
    // The texture path is relative to the frame list's directory: out/img/ui.png with out/ui.plist
    // gives img/ui.png. Both are made absolute first because a bare ui.plist has an empty parent
    // path.
    const auto texture =
        fs::absolute(outPng).lexically_relative(fs::absolute(outPlist).parent_path()).string();
    return writePlist(outPlist, texture, frames) ? 0 : 1;
}
