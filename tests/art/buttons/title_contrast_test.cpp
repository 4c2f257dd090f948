// Every button title of the layouts reads on its button: the contrast
// between the title colour and the button's face, where the title sits, is
// at least 3:1 (the ratio of relative luminances, as in the web's contrast
// guidelines). White on the pale pink and blue buttons measured 1.3 to 1.4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TextFixture.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

const fs::path kHd = fs::path(GV_TEST_RESOURCES) / "hd";

double luminance(int r, int g, int b) {
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// "#rrggbb" as its luminance.
double luminanceOf(const std::string& hex) {
    const auto channel = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return luminance(channel(1), channel(3), channel(5));
}

// The contrast of `title` with the face where a title sits (the middle fifth
// of the height, the middle half of the width): the ratio that nine in ten
// of those pixels reach or beat, so a stray highlight pixel does not decide.
double titleContrast(const fs::path& picture, const std::string& title) {
    testing::SurfacePtr pixels = testing::loadRgba(picture.string());
    if (!pixels) return 0;
    const double text = luminanceOf(title);
    std::vector<double> ratios;
    for (int y = pixels->h * 2 / 5; y < pixels->h * 3 / 5; ++y)
        for (int x = pixels->w / 4; x < pixels->w * 3 / 4; ++x) {
            const Color4B p = testing::pixelAt(pixels.get(), x, y);
            if (p.a >= 250) ratios.push_back(contrast(text, luminance(p.r, p.g, p.b)));
        }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

struct Title {
    std::string where, colour, background;
};

void collect(const nlohmann::json& node, const std::string& file, std::vector<Title>& out) {
    if (node.value("class", "") == "ControlButton" && node.contains("states")) {
        for (const char* state : {"normal", "highlighted"}) {
            const auto& s = node["states"].value(state, nlohmann::json::object());
            if (s.contains("titleColor") && s.contains("background"))
                out.push_back({file + " " + node.value("member", "?") + " " + state,
                               s["titleColor"].get<std::string>(),
                               s["background"].get<std::string>()});
        }
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        collect(child, file, out);
}

TEST(ButtonTitleContrast, EveryLayoutTitleReadsOnItsButton) {
    std::vector<Title> titles;
    for (const auto& entry : fs::directory_iterator(kHd)) {
        if (entry.path().extension() != ".ccbi") continue;
        std::ifstream in(entry.path());
        const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(layout.is_discarded()) << entry.path();
        collect(layout.value("root", layout), entry.path().filename().string(), titles);
    }
    ASSERT_GT(titles.size(), 20u);  // the layouts were found and read
    for (const Title& t : titles)
        EXPECT_GE(titleContrast(kHd / t.background, t.colour), 3.0)
            << t.where << ": " << t.colour << " on " << t.background;
}

TEST(ButtonTitleContrast, WhiteOnThePalePinkButtonIsCaught) {
    // The measure itself: white on the pale pink pill is far below 3:1, the
    // titles' plum above it.
    EXPECT_LT(titleContrast(kHd / "common/btn_base.png", "#ffffff"), 2.0);
    EXPECT_GT(titleContrast(kHd / "common/btn_base.png", "#7a4763"), 3.0);
}

}  // namespace
}  // namespace gv
