// Text labels: TrueType text (any font name resolves to the bundled
// Japanese-capable font, rendered at the content scale) and bitmap-font text
// (BMFont text format). Both wrap to a width: English at spaces, Japanese
// between any two characters.
#pragma once

#include <string>
#include <vector>

#include "scene/Sprite.h"

namespace gv {

class BMFont;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The common interface of both kinds, so screens and layouts can set and read
// text without caring which one they hold.
class Label {
public:
    virtual ~Label() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& string() const = 0;
};

class LabelTTF : public Sprite, public Label {
public:
    // dimensions 0 × 0: one line as wide as the text; width > 0: wrapped to
    // that width; height > 0 as well: a fixed box, text aligned inside it.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions = Size(),
                            TextHAlignment hAlign = TextHAlignment::Center,
                            TextVAlignment vAlign = TextVAlignment::Top);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize,
              const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text) override;
    const std::string& string() const override { return text_; }
    void setFontName(const std::string& name);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);

    // The path of the font file every TrueType name resolves to.
    static void setDefaultFontFile(const std::string& path);

private:
    void updateTexture();
    std::string text_, fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Center;
    TextVAlignment vAlign_ = TextVAlignment::Top;
};

// One sprite per glyph, laid out from the font's advances, offsets and
// kerning. Colour and opacity cascade to the glyphs.
class LabelBMFont : public SpriteBatchNode, public Label {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextHAlignment alignment = TextHAlignment::Left);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile, float width,
              TextHAlignment alignment);

    void setString(const std::string& text) override;
    const std::string& string() const override { return text_; }
    void setWidth(float width);
    void setAlignment(TextHAlignment alignment);
    const std::string& fntFile() const { return fntFile_; }

private:
    void rebuild();
    const BMFont* font_ = nullptr;  // null when the file is missing
    std::vector<RefPtr<Texture2D>> pages_;
    std::string text_, fntFile_;
    float width_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
};

}  // namespace gv
