// BMFont text files: parsed, then every glyph and kerning pair asked for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Log.h"
#include "scene/BMFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    std::string text(reinterpret_cast<const char*>(data), size);
    gv::BMFont font = gv::BMFont::parse(text, "fonts/", "fuzz.fnt");
    for (const auto& [code, glyph] : font.glyphs) {
        (void)font.glyph(code);
        (void)font.kerningBetween(code, U'A');
    }
    return 0;
}
