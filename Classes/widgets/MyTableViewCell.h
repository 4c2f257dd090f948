// The row of every scrolling list: a picture at the left with a badge on its
// bottom edge, a title, a caption on a button picture at the right and a
// block of up to three numbers with captions. The cell places its fourteen
// parts by fixed rules from the row height (CellLayout.h) after every change;
// screens only set strings, pictures, the row colour and visibilities.
//
// Setting a string never shows a part a visibility setter hid (an empty
// string hides its part), so a screen sets the strings first and the
// visibilities last. A reused cell keeps everything its last row set.
#pragma once

#include <string>

#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Scale9Sprite.h"
#include "ui/TableView.h"

namespace glintvale {

class MyTableViewCell : public gv::TableViewCell {
public:
    static MyTableViewCell* create() { return gv::createAutoreleased<MyTableViewCell>(); }
    bool init() override;

    // The row height shared by every cell: each list sets its own before it
    // builds its table and again before it fills a row; cells take it at
    // their next change.
    static void setCellSize(float rowHeight);
    static float rowHeight();
    // (the visible width, the row height): what a list's table asks for.
    static gv::Size cellSize();

    void needsLayout();

    void setTextString(const std::string& text);
    // A smaller line under the title (power-ups say what they do); the title
    // and it are centred together. Empty: the title alone, as every other
    // list shows it.
    void setDescriptionString(const std::string& text);
    void setInfoTextString(const std::string& text);
    // The caption on the button picture; empty hides both.
    void setDetailString(const std::string& text);
    void setDetail1String(const std::string& text);
    void setDetail2String(const std::string& text);
    // A single space keeps the block in two lines and shows nothing.
    void setDetail3String(const std::string& text);
    void setDetail1SubString(const std::string& text);
    void setDetail2SubString(const std::string& text);
    void setDetail3SubString(const std::string& text);
    const std::string& getTextString() const { return textLabel_->string(); }
    const std::string& getDescriptionString() const { return descriptionLabel_->string(); }
    const std::string& getInfoTextString() const { return infoTextLabel_->string(); }
    const std::string& getDetailString() const { return detailLabel_->string(); }
    const std::string& getDetail1String() const { return detail1Label_->string(); }
    const std::string& getDetail2String() const { return detail2Label_->string(); }
    const std::string& getDetail3String() const { return detail3Label_->string(); }
    const std::string& getDetail1SubString() const { return detail1SubLabel_->string(); }
    const std::string& getDetail2SubString() const { return detail2SubLabel_->string(); }
    const std::string& getDetail3SubString() const { return detail3SubLabel_->string(); }

    // The row's picture with an underlay behind it: white for mode 1, light
    // grey for 0 (the other colour of the row's), none for 2. An empty path
    // hides the picture. A picture that cannot be loaded leaves an empty
    // frame of the last picture's size, never the last picture itself.
    void setImagePath(const std::string& path, int mode);
    // An empty frame of that size: the underlay with nothing on it.
    void setEmptyImage(const gv::Size& size, int mode);
    void setLineImagePath(const std::string& path);
    void setInfoImagePath(const std::string& path);
    void setIconImagePath(const std::string& path);

    void setLayerColor(gv::Color3B colour);
    // The touch highlight, and back to the row colour.
    void onTap();
    void removeTap();

    void visibleLineFunction(bool visible);
    void visibleInfoFunction(bool visible);
    void visibleInfoTextFunction(bool visible);
    void visibleDetailFunction(bool visible);
    void visibleDetail1Function(bool visible);
    void visibleDetail2Function(bool visible);
    void visibleDetail3Function(bool visible);
    void visibleDetail1SubFunction(bool visible);
    void visibleDetail2SubFunction(bool visible);
    void visibleDetail3SubFunction(bool visible);
    void visibleIcon9Function(bool visible);

    gv::LabelTTF* getTextLabel() const { return textLabel_.get(); }
    gv::LabelTTF* getDescriptionLabel() const { return descriptionLabel_.get(); }
    gv::LabelBMFont* getInfoTextLabel() const { return infoTextLabel_.get(); }
    gv::LabelTTF* getDetailLabel() const { return detailLabel_.get(); }
    gv::LabelBMFont* getDetail1Label() const { return detail1Label_.get(); }
    gv::LabelBMFont* getDetail2Label() const { return detail2Label_.get(); }
    gv::LabelBMFont* getDetail3Label() const { return detail3Label_.get(); }
    gv::LabelTTF* getDetail1SubLabel() const { return detail1SubLabel_.get(); }
    gv::LabelTTF* getDetail2SubLabel() const { return detail2SubLabel_.get(); }
    gv::LabelTTF* getDetail3SubLabel() const { return detail3SubLabel_.get(); }
    gv::Sprite* getImageSprite() const { return imageSprite_.get(); }
    gv::Sprite* getLineSprite() const { return lineSprite_.get(); }
    gv::Sprite* getInfoSprite() const { return infoSprite_.get(); }
    gv::Scale9Sprite* getIcon9Sprite() const { return icon9Sprite_.get(); }
    gv::LayerColor* getBgLayer() const { return bgLayer_.get(); }
    // The colour the row goes back to after a highlight.
    gv::Color3B rowColour() const { return rowColour_; }
    // The picture's underlay; null in mode 2 or before the first picture.
    gv::LayerColor* imageUnderlay() const { return underlay_.get(); }

private:
    void setUnderlay(int mode);
    void setText(gv::Label& label, gv::Node& part, const std::string& text);

    gv::RefPtr<gv::LabelTTF> textLabel_, descriptionLabel_;
    gv::RefPtr<gv::LabelBMFont> infoTextLabel_;
    gv::RefPtr<gv::LabelTTF> detailLabel_;
    gv::RefPtr<gv::LabelBMFont> detail1Label_, detail2Label_, detail3Label_;
    gv::RefPtr<gv::LabelTTF> detail1SubLabel_, detail2SubLabel_, detail3SubLabel_;
    gv::RefPtr<gv::Sprite> imageSprite_, lineSprite_, infoSprite_;
    gv::RefPtr<gv::Scale9Sprite> icon9Sprite_;
    gv::RefPtr<gv::Node> iconSlot_;
    gv::RefPtr<gv::LayerColor> bgLayer_;
    gv::RefPtr<gv::LayerColor> underlay_;
    gv::Color3B rowColour_{255, 255, 255};
};

}  // namespace glintvale
