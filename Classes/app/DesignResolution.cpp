#include "app/DesignResolution.h"

namespace glintvale {

namespace {
// H divisible by n, and W a whole multiple of H ÷ n: the frame has the
// aspect ratio of a grid n rows high.
bool fits(int w, int h, int n) {
    return h % n == 0 && h / n != 0 && w % (h / n) == 0;
}
}  // namespace

gv::Size designSizeForFrame(int w, int h) {
    if (fits(w, h, 3)) return {320, 480};
    if (fits(w, h, 4)) return {360, 480};
    if (fits(w, h, 8)) return {320, 512};
    if (fits(w, h, 15) || (h == 800 && w == 480)) return {320, 532};
    if (fits(w, h, 16) || h == 1136 || (h == 854 && w == 480)) return {320, 568};
    if ((h == 1184 && w == 720) || (h == 1776 && w == 1080) || (h == 888 && w == 540))
        return {320, 524};
    return {320, 480};
}

}  // namespace glintvale
