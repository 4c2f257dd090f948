/*
 * Places rectangles left to right in rows, each row as high as its tallest member plus padding.
 * Sizes are never reordered: a sorted list of indices drives every attempt, and places are stored
 * by original index.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace gv::tools {
namespace {

// Packs into pages of side x side; returns nothing if a rectangle does not fit
// or a second page would be needed while `multiPage` is off.
std::optional<PackResult> packInto(const std::vector<PackSize>& sizes,
                                   const std::vector<size_t>& order, int side, int padding,
                                   bool multiPage) {
    PackResult result;
    result.width = side;
    result.height = side;
    result.pages = sizes.empty() ? 0 : 1;
    result.places.resize(sizes.size());
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    int usedHeight = 0;
    for (size_t i : order) {
        const int w = sizes[i].w + padding;
        const int h = sizes[i].h + padding;
        if (sizes[i].w > side || sizes[i].h > side) return std::nullopt;
        // The fit tests leave padding out, so a rectangle may touch the edge. With side 64 and
        // padding 2, rectangles 30 wide go to x 0 and 32; the third would start at 64 and opens a
        // shelf.
        if (x + sizes[i].w > side) {  // next shelf
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (y + sizes[i].h > side) {  // next page
            if (!multiPage) return std::nullopt;
            ++result.pages;
            x = 0;
            y = 0;
            shelfHeight = 0;
        }
        result.places[i] = {result.pages - 1, x, y};
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        usedHeight = std::max(usedHeight, y + sizes[i].h);
    }
    // Pages share one height, so only a lone page can be cut; the floor of 1 covers rectangles
    // that all have zero height.
    if (result.pages == 1) result.height = std::max(usedHeight, 1);
    return result;
}

}  // namespace

std::optional<PackResult> packShelves(const std::vector<PackSize>& sizes, int maxSide, int padding,
                                      bool multiPage) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    // maxSide itself is left to the last call, the only one that may open further pages.
    for (int side = 64; side < maxSide; side *= 2) {
        if (auto onePage = packInto(sizes, order, side, padding, false)) return onePage;
    }
    return packInto(sizes, order, maxSide, padding, multiPage);
}

}  // namespace gv::tools
