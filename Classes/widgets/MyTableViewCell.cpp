/*
 * Builds and arranges one row of a list: background, picture, title and description, caption
 * button, badge and up to three captioned numbers. init creates the parts once, and the setters
 * change one part and then call needsLayout, which measures the parts again, asks cell_layout for
 * positions and applies them. The row height is shared by all cells, while the row colour is
 * remembered per cell so that a tap highlight can be undone. Visibility is switched separately and
 * does not move anything.
 */
#include "widgets/MyTableViewCell.h"

#include "core/Director.h"
#include "scene/Texture.h"
#include "widgets/CellLayout.h"

namespace glintvale {

namespace {
// One value for all cells; a cell already laid out takes up a change at its next needsLayout.
float sharedRowHeight = 70;

constexpr const char* kNumberFont = "ccbResources/aquarius_num_small_100.fnt";
constexpr float kNumberScale = 0.4f;
constexpr gv::Color3B kTitleColour{77, 77, 77};
constexpr gv::Color3B kNumberColour{66, 33, 11};
constexpr gv::Color3B kDescriptionColour{122, 106, 114};
constexpr float kDescriptionGap = 2;
constexpr gv::Color3B kHighlight{255, 255, 0};
constexpr gv::Color4B kUnderlayLight{255, 255, 255, 255};
constexpr gv::Color4B kUnderlayGrey{242, 242, 242, 255};
// Mode 2 means no underlay, 1 the light one, and any other value the grey one.
constexpr int kNoUnderlay = 2;

gv::LabelBMFont* numberLabel() {
    auto* label = gv::LabelBMFont::create("", kNumberFont);
    label->setScale(kNumberScale);
    label->setColor(kNumberColour);
    return label;
}

gv::LabelTTF* captionLabel(float size, gv::Color3B colour) {
    auto* label = gv::LabelTTF::create("", "Helvetica", size);
    label->setColor(colour);
    return label;
}

void place(gv::Node& node, const cell_layout::Placement& p) {
    node.setAnchorPoint(p.anchor);
    node.setPosition(p.position);
}

void placeNumber(gv::Node& node, const std::optional<gv::Vec2>& at, gv::Vec2 anchor) {
    // No position means the arrangement does not use this label; it stays where it was, and hiding
    // it is left to the setters.
    if (!at) return;
    node.setAnchorPoint(anchor);
    node.setPosition(*at);
}

float scaledWidth(const gv::Node& node) {
    // The content size leaves out the node's own scale, but the layout needs the width as drawn.
    return node.contentSize().width * node.scaleX();
}
}  // namespace

bool MyTableViewCell::init() {
    if (!gv::TableViewCell::init()) return false;
    textLabel_ = gv::LabelTTF::create("", "Helvetica", 11, gv::Size(), gv::TextHAlignment::Left);
    textLabel_->setColor(kTitleColour);
    descriptionLabel_ =
        gv::LabelTTF::create("", "Helvetica", 9, gv::Size(), gv::TextHAlignment::Left);
    descriptionLabel_->setColor(kDescriptionColour);
    infoTextLabel_ = numberLabel();
    detailLabel_ = gv::LabelTTF::create("", "Helvetica", 11);
    detail1Label_ = numberLabel();
    detail2Label_ = numberLabel();
    detail3Label_ = numberLabel();
    detail1SubLabel_ = captionLabel(10, kNumberColour);
    detail2SubLabel_ = captionLabel(10, kNumberColour);
    detail3SubLabel_ = captionLabel(10, kNumberColour);
    imageSprite_ = gv::Sprite::create();
    lineSprite_ = gv::Sprite::create();
    infoSprite_ = gv::Sprite::create();
    icon9Sprite_ = gv::createAutoreleased<gv::Scale9Sprite>();
    // The button picture is made anew for each picture it shows; it keeps
    // its place among the parts inside this holder.
    iconSlot_ = gv::Node::create();
    iconSlot_->addChild(icon9Sprite_);
    // The width of 400 is provisional: the needsLayout call below replaces the size with the one
    // from the frame.
    bgLayer_ = gv::LayerColor::create({255, 255, 255, 255}, 400, sharedRowHeight);
    // Later children draw over earlier ones.
    for (gv::Node* part : std::initializer_list<gv::Node*>{
             bgLayer_.get(), iconSlot_.get(), imageSprite_.get(), lineSprite_.get(),
             infoSprite_.get(), textLabel_.get(), descriptionLabel_.get(), infoTextLabel_.get(),
             detailLabel_.get(), detail1Label_.get(), detail2Label_.get(), detail3Label_.get(),
             detail1SubLabel_.get(), detail2SubLabel_.get(), detail3SubLabel_.get()})
        addChild(part);
    // Has to come last, because needsLayout dereferences nearly all the parts made above.
    needsLayout();
    return true;
}

void MyTableViewCell::setCellSize(float rowHeight) {
    // No cell is laid out again from here, so set the height before the rows are built.
    sharedRowHeight = rowHeight;
}

float MyTableViewCell::rowHeight() {
    return sharedRowHeight;
}

gv::Size MyTableViewCell::cellSize() {
    return {gv::Director::instance().winSize().width, sharedRowHeight};
}

// Can be called at any time after init, as it works everything out afresh from the current texts
// and sizes. Hidden parts are measured too, so hiding the picture does not widen the title.
void MyTableViewCell::needsLayout() {
    using namespace cell_layout;
    const float h = sharedRowHeight;
    const gv::Size picture = imageSprite_->contentSize();
    // The title wraps first, so that its height is the wrapped one.
    textLabel_->setDimensions({textWidth(picture.width), 0});
    const Frame f = frame({h, picture, textLabel_->contentSize().height,
                           detailLabel_->contentSize().height, scaledWidth(*infoSprite_)});
    bgLayer_->setPosition(0, 0);
    bgLayer_->setContentSize(f.background);
    place(*imageSprite_, f.picture);
    place(*textLabel_, f.text);
    // With a description, the two texts are centred in the row as one block, which overrides the
    // title's height set just above. For a row of 70, a title of 13 and a description of 11, the
    // block is 26: the title is put at y 48 - 13 = 35 and the description at 22, so its top at 33
    // leaves the gap of 2.
    if (!descriptionLabel_->string().empty()) {
        // The width has to be set before the height is read below, since wrapping changes it.
        descriptionLabel_->setDimensions({f.textWidth, 0});
        const float title = textLabel_->contentSize().height;
        const float below = descriptionLabel_->contentSize().height;
        const float block = title + kDescriptionGap + below;
        textLabel_->setPosition(f.text.position.x, (h + block) * 0.5f - title);
        descriptionLabel_->setAnchorPoint({0, 0});
        descriptionLabel_->setPosition(f.text.position.x, (h - block) * 0.5f);
    }
    place(*detailLabel_, f.detail);
    place(*icon9Sprite_, f.icon);
    icon9Sprite_->setPreferredSize(f.iconSize);
    place(*lineSprite_, f.line);
    place(*infoSprite_, f.info);
    place(*infoTextLabel_, f.infoText);

    // The arrangement follows the texts of the second and third number, not their visibility, so
    // hiding a number with its visible function leaves the others in place.
    const NumberRows rows =
        numberRows(h, numberBlock(detail2Label_->string(), detail3Label_->string()));
    placeNumber(*detail1Label_, rows.number1, kNumberAnchor);
    placeNumber(*detail2Label_, rows.number2, kNumberAnchor);
    placeNumber(*detail3Label_, rows.number3, kNumberAnchor);
    placeNumber(*detail1SubLabel_, rows.caption1, kCaptionAnchor);
    placeNumber(*detail2SubLabel_, rows.caption2, kCaptionAnchor);
    placeNumber(*detail3SubLabel_, rows.caption3, kCaptionAnchor);
}

void MyTableViewCell::setText(gv::Label& label, gv::Node& part, const std::string& text) {
    label.setString(text);
    // An empty text hides the part, but a later text does not show it again; the caller does that
    // with the matching visible function.
    if (text.empty()) part.setVisible(false);
    needsLayout();
}

void MyTableViewCell::setTextString(const std::string& text) {
    textLabel_->setString(text);
    needsLayout();
}
void MyTableViewCell::setDescriptionString(const std::string& text) {
    descriptionLabel_->setString(text);
    // Unlike the number setters, this one also shows the label again when text returns.
    descriptionLabel_->setVisible(!text.empty());
    needsLayout();
}
void MyTableViewCell::setInfoTextString(const std::string& text) {
    infoTextLabel_->setString(text);
    needsLayout();
}
void MyTableViewCell::setDetailString(const std::string& text) {
    detailLabel_->setString(text);
    // The button picture is the caption's backing, so both disappear together. Bringing them back
    // takes visibleDetailFunction and visibleIcon9Function.
    if (text.empty()) {
        detailLabel_->setVisible(false);
        icon9Sprite_->setVisible(false);
    }
    needsLayout();
}
void MyTableViewCell::setDetail1String(const std::string& text) {
    setText(*detail1Label_, *detail1Label_, text);
}
void MyTableViewCell::setDetail2String(const std::string& text) {
    // This text also decides between one line and more, so changing it can move the first number
    // and its caption.
    setText(*detail2Label_, *detail2Label_, text);
}
void MyTableViewCell::setDetail3String(const std::string& text) {
    // A single space is not empty: the label stays visible and the block keeps two lines, whereas
    // "" hides it.
    setText(*detail3Label_, *detail3Label_, text);
}
void MyTableViewCell::setDetail1SubString(const std::string& text) {
    setText(*detail1SubLabel_, *detail1SubLabel_, text);
}
void MyTableViewCell::setDetail2SubString(const std::string& text) {
    setText(*detail2SubLabel_, *detail2SubLabel_, text);
}
void MyTableViewCell::setDetail3SubString(const std::string& text) {
    setText(*detail3SubLabel_, *detail3SubLabel_, text);
}

void MyTableViewCell::setUnderlay(int mode) {
    // The old underlay comes off first, so repeated calls never stack layers on the picture.
    if (underlay_) underlay_->removeFromParent();
    underlay_ = nullptr;
    if (mode == kNoUnderlay) return;
    // The size is taken from the picture as it is now, so callers set the texture or its rectangle
    // before calling this.
    const gv::Size size = imageSprite_->contentSize();
    underlay_ =
        gv::LayerColor::create(mode == 1 ? kUnderlayLight : kUnderlayGrey, size.width, size.height);
    // A layer's position is its origin: the underlay covers the picture.
    underlay_->setPosition(0, 0);
    // As a child of the picture it moves and hides with it; the negative order draws it behind the
    // picture, where it shows through transparent parts.
    imageSprite_->addChild(underlay_, -1);
}

void MyTableViewCell::setImagePath(const std::string& path, int mode) {
    // An empty path merely hides the picture. Its texture and size remain, so the title keeps its
    // column.
    if (path.empty()) {
        imageSprite_->setVisible(false);
        needsLayout();
        return;
    }
    imageSprite_->setVisible(true);
    if (gv::Texture2D* texture = gv::TextureCache::instance().addImage(path)) {
        imageSprite_->setTexture(texture);
        setUnderlay(mode);
        needsLayout();
    } else {
        // When the file cannot be loaded, a blank picture of the current size stands in, with the
        // underlay for the same mode.
        setEmptyImage(imageSprite_->contentSize(), mode);
    }
}

void MyTableViewCell::setEmptyImage(const gv::Size& size, int mode) {
    imageSprite_->setVisible(true);
    imageSprite_->setTexture(nullptr, true);
    // Without a texture the rectangle is what gives the sprite a size, and both the underlay and
    // the title's wrap width are measured from it.
    imageSprite_->setTextureRect({0, 0, size.width, size.height});
    setUnderlay(mode);
    needsLayout();
}

void MyTableViewCell::setLineImagePath(const std::string& path) {
    // A failed load leaves the earlier texture in place.
    if (gv::Texture2D* texture = gv::TextureCache::instance().addImage(path))
        lineSprite_->setTexture(texture);
    needsLayout();
}

void MyTableViewCell::setInfoImagePath(const std::string& path) {
    if (gv::Texture2D* texture = gv::TextureCache::instance().addImage(path))
        infoSprite_->setTexture(texture);
    // The badge's width is one of the layout's measures, so a new picture can shift the badge or
    // its text.
    needsLayout();
}

void MyTableViewCell::setIconImagePath(const std::string& path) {
    if (gv::Texture2D* texture = gv::TextureCache::instance().addImage(path)) {
        const gv::Size size = texture->contentSize();
        // Size and visibility are read from the old button picture before it is removed, so that
        // the new one looks the same to the caller.
        const gv::Size preferred = icon9Sprite_->preferredSize();
        const bool visible = icon9Sprite_->isVisible();
        auto* icon = gv::Scale9Sprite::createWithSpriteFrame(
            gv::SpriteFrame::create(texture, {0, 0, size.width, size.height}));
        icon->setPreferredSize(preferred);
        icon->setVisible(visible);
        icon9Sprite_->removeFromParent();
        icon9Sprite_ = icon;
        // Added to the holder rather than to the cell, where it would be drawn over the caption.
        iconSlot_->addChild(icon);
    }
    // Also gives the new button picture its anchor and position, which were not copied from the
    // old one.
    needsLayout();
}

void MyTableViewCell::setLayerColor(gv::Color3B colour) {
    bgLayer_->setColor(colour);
    // Remembered for removeTap, since onTap overwrites the layer's own colour.
    rowColour_ = colour;
    needsLayout();
}

void MyTableViewCell::onTap() {
    // rowColour_ is left untouched here, so two taps in a row still go back to the right colour.
    bgLayer_->setColor(kHighlight);
}

void MyTableViewCell::removeTap() {
    bgLayer_->setColor(rowColour_);
}

void MyTableViewCell::visibleLineFunction(bool visible) {
    lineSprite_->setVisible(visible);
}
void MyTableViewCell::visibleInfoFunction(bool visible) {
    // The badge's text is a separate child of the cell and stays visible unless
    // visibleInfoTextFunction hides it too.
    infoSprite_->setVisible(visible);
}
void MyTableViewCell::visibleInfoTextFunction(bool visible) {
    infoTextLabel_->setVisible(visible);
}
void MyTableViewCell::visibleDetailFunction(bool visible) {
    // Affects the caption's text alone; its button picture has visibleIcon9Function.
    detailLabel_->setVisible(visible);
}
void MyTableViewCell::visibleDetail1Function(bool visible) {
    detail1Label_->setVisible(visible);
}
void MyTableViewCell::visibleDetail2Function(bool visible) {
    detail2Label_->setVisible(visible);
}
void MyTableViewCell::visibleDetail3Function(bool visible) {
    detail3Label_->setVisible(visible);
}
void MyTableViewCell::visibleDetail1SubFunction(bool visible) {
    // Number and caption are switched separately, so hiding a whole line takes two calls.
    detail1SubLabel_->setVisible(visible);
}
void MyTableViewCell::visibleDetail2SubFunction(bool visible) {
    detail2SubLabel_->setVisible(visible);
}
void MyTableViewCell::visibleDetail3SubFunction(bool visible) {
    detail3SubLabel_->setVisible(visible);
}
void MyTableViewCell::visibleIcon9Function(bool visible) {
    // setIconImagePath carries this state over to a new picture, so the two may be called in
    // either order.
    icon9Sprite_->setVisible(visible);
}

}  // namespace glintvale
