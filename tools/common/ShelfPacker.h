#pragma once

#include <optional>
#include <vector>

namespace gv::tools {

struct PackSize {
    int w = 0;
    int h = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PackResult {
    int width = 0;  // every page is width x height pixels
    int height = 0;
    int pages = 0;
    std::vector<Placement> places;  // one per input size, in input order
};

// Packs rectangles in shelves (tallest first) with `padding` pixels after each
// one. The page side is the smallest power of two from 64 up to `maxSide` that
// holds everything on one page; when even `maxSide` is too small, further
// pages are opened if `multiPage`, otherwise there is no result. A single page
// is cut down to the height it uses. No result either if one rectangle alone
// is wider or taller than `maxSide`.
std::optional<PackResult> packShelves(const std::vector<PackSize>& sizes, int maxSide, int padding,
                                      bool multiPage);

}  // namespace gv::tools
