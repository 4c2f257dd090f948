/*
 * Converts text by way of whole code points: toJava() splits those above U+FFFF into surrogate
 * pairs, and fromJava() joins the pairs again before encoding.
 */
#include "JavaText.h"

#include <vector>

#include "scene/TextLayout.h"

namespace glintvale::android {

jstring toJava(JNIEnv* env, const std::string& utf8) {
    std::u16string utf16;
    for (char32_t c : gv::text::decodeUtf8(utf8)) {
        if (c < 0x10000) {
            utf16.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 leaves 0xF600 here; its top ten bits, 0x3D, give 0xD83D and its low ten
            // bits, 0x200, give 0xDE00.
            c -= 0x10000;
            utf16.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                          static_cast<jsize>(utf16.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::u32string decoded;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        // The length check comes before units[i + 1] is read, so a high surrogate at the very end
        // counts as a lone one.
        bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() &&
                    units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
        if (pair) {
            // The ++i consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            decoded.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            // A lone surrogate has no UTF-8 form.
            decoded.push_back(unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : unit);
        }
    }
    return gv::text::encodeUtf8(decoded);
}

}  // namespace glintvale::android
