/*
 * Edits one line of text from platform keyboard input and draws it with its composition and caret.
 * One static pointer holds the focused box: beginEditing sets it, adds the outside-tap watcher,
 * starts the blink and shows the keyboard, and endEditing undoes all of that. insertText and
 * deleteBackward go through commit, which tells the delegate of changes, while setText and
 * setComposition change the box silently. Each of these ends in layoutText, which measures the
 * labels and places everything again.
 */
#include "ui/EditBox.h"

#include <algorithm>

#include "core/Director.h"
#include "scene/TextLayout.h"

namespace gv {

namespace {
constexpr float kPadding = 6;  // between the frame and the text, per side
constexpr float kCaretWidth = 1.5f;
constexpr float kBlinkSeconds = 0.5f;
const char* const kBlinkKey = "gv.editbox.caret";
const Color3B kPlaceholderGrey{166, 166, 166};

// Not an owning reference, so both endEditing and the destructor must clear it when it points to
// their box.
EditBox* gFocused = nullptr;
EditBox::KeyboardHooks gHooks;

// Covers tab, line feed and carriage return, which keeps inserted text on a single line.
bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}
}  // namespace

void EditBox::setKeyboardHooks(KeyboardHooks hooks) {
    gHooks = std::move(hooks);
}

EditBox* EditBox::focused() {
    return gFocused;
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createAutoreleased<EditBox>(size, background);
}

bool EditBox::init() {
    return init(Size(), nullptr);
}

bool EditBox::init(const Size& size, Scale9Sprite* background) {
    Layer::init();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    setTouchPriority(touch_priority::kMenu);
    setTouchEnabled(true);
    const Vec2 middleLeft(kPadding, size.height / 2);
    if (background) {
        background_ = background;
        background_->setAnchorPoint({0.5f, 0.5f});
        background_->setPreferredSize(size);
        background_->setPosition({size.width / 2, size.height / 2});
        addChild(background_, 0);
    }
    placeholderLabel_ = LabelTTF::create("", fontName_, fontSize_);
    placeholderLabel_->setAnchorPoint({0, 0.5f});
    placeholderLabel_->setPosition(middleLeft);
    placeholderLabel_->setColor(kPlaceholderGrey);
    addChild(placeholderLabel_, 1);

    // Everything that moves with the text hangs from this node, so layoutText can shrink it all
    // with one scale. Positions inside it start at the left edge of the text, with y = 0 on the
    // box's centre line.
    row_ = Node::create();
    row_->setPosition(middleLeft);
    addChild(row_, 2);
    textLabel_ = LabelTTF::create("", fontName_, fontSize_);
    compositionLabel_ = LabelTTF::create("", fontName_, fontSize_);
    for (LabelTTF* label : {textLabel_.get(), compositionLabel_.get()}) {
        label->setAnchorPoint({0, 0.5f});
        label->setColor({0, 0, 0});
        row_->addChild(label);
    }
    underline_ = LayerColor::create({0, 0, 0, 255}, 0, 1);
    caret_ = LayerColor::create({0, 0, 0, 255}, kCaretWidth, 0);
    caret_->setVisible(false);
    row_->addChild(underline_);
    row_->addChild(caret_);
    // Must come after all the labels, the underline and the caret exist, since it uses every one
    // of them.
    layoutText();
    return true;
}

// Does the needed parts of endEditing by hand: that method takes a RefPtr to the box and calls the
// delegate, neither of which fits an object being destroyed. The watcher is a member, so the
// dispatcher must let go of it here.
EditBox::~EditBox() {
    if (gFocused == this) {
        gFocused = nullptr;
        if (gHooks.hide) gHooks.hide();
    }
    Director::instance().touchDispatcher().removeHandler(&watcher_);
    unschedule(kBlinkKey);
}

void EditBox::setText(const std::string& utf8) {
    // text_ is encoded again from the cut characters, so the two always agree. With a limit of 3,
    // "héllo" becomes "hél": three code points, four bytes.
    chars_ = cutToLimit(text::decodeUtf8(utf8));
    text_ = text::encodeUtf8(chars_);
    composition_.clear();
    layoutText();
}

void EditBox::setPlaceholder(const std::string& utf8) {
    placeholderLabel_->setString(utf8);
    layoutText();
}

const std::string& EditBox::placeholder() const {
    return placeholderLabel_->string();
}

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
    // The placeholder keeps its own font. The stored name and size are also what layoutText uses
    // to measure the caret position within a composition.
    for (LabelTTF* label : {textLabel_.get(), compositionLabel_.get()}) {
        label->setFontName(name);
        label->setFontSize(size);
    }
    layoutText();
}

void EditBox::setFontColor(const Color3B& color) {
    textLabel_->setColor(color);
    compositionLabel_->setColor(color);
    underline_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderLabel_->setFontName(name);
    placeholderLabel_->setFontSize(size);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderLabel_->setColor(color);
}

void EditBox::setMaxLength(int length) {
    // A negative length becomes 0, meaning no limit. Going through setText cuts existing text at
    // once, but also drops any composition and does not notify the delegate.
    maxLength_ = std::max(0, length);
    setText(text_);
}

void EditBox::beginEditing() {
    if (gFocused == this) return;
    // The other box finishes first, so its hide hook and its delegate's end notice come before
    // this box's show hook and begin notice.
    if (gFocused) gFocused->endEditing();
    gFocused = this;
    Director::instance().touchDispatcher().addHandler(&watcher_, touch_priority::kMessageBox - 1,
                                                      false);
    restartCaretBlink();
    layoutText();
    if (gHooks.show) gHooks.show(worldBoundingBox());
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (gFocused != this) return;
    RefPtr<EditBox> keep(this);  // the delegate may remove the box
    // Cleared before any callback, so the delegate sees the box as no longer editing and a nested
    // endEditing returns at once.
    gFocused = nullptr;
    Director::instance().touchDispatcher().removeHandler(&watcher_);
    unschedule(kBlinkKey);
    caret_->setVisible(false);
    composition_.clear();
    layoutText();
    // Hiding comes before the delegate call: if the delegate focuses another box, that box's show
    // hook then runs last and the keyboard stays up.
    if (gHooks.hide) gHooks.hide();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& utf8) {
    std::u32string added = text::decodeUtf8(utf8);
    // Controls go before the cut so they don't use up the limit. With a limit of 5 and "abc" in
    // the box, inserting "d", a line feed and "ef" gives "abcde".
    std::erase_if(added, isControl);
    composition_.clear();
    commit(cutToLimit(chars_ + added));
}

void EditBox::setComposition(const std::string& utf8, int cursor) {
    composition_ = utf8;
    const int length = static_cast<int>(text::decodeUtf8(utf8).size());
    // The cursor counts code points, not bytes, and is held within the composition: 7 in a
    // three-character composition becomes 3.
    compositionCursor_ = std::clamp(cursor, 0, length);
    if (isEditing()) restartCaretBlink();
    layoutText();
}

void EditBox::deleteBackward() {
    if (chars_.empty()) return;
    // Removes one code point, so a letter followed by a combining accent takes two presses. The
    // composition is left as it is.
    commit(chars_.substr(0, chars_.size() - 1));
}

void EditBox::returnPressed() {
    // The delegate may remove the box, yet endEditing still has to run on it. If the delegate has
    // already ended editing, that call does nothing.
    RefPtr<EditBox> keep(this);
    if (delegate_) delegate_->editBoxReturn(this);
    endEditing();
}

std::u32string EditBox::cutToLimit(std::u32string chars) const {
    if (maxLength_ > 0 && chars.size() > static_cast<std::size_t>(maxLength_))
        chars.resize(static_cast<std::size_t>(maxLength_));
    return chars;
}

// Takes the new committed text; the delegate hears of real changes only.
void EditBox::commit(std::u32string chars) {
    // Compared before the move below overwrites the old text. An insert into a full box therefore
    // counts as no change.
    const bool changed = chars != chars_;
    chars_ = std::move(chars);
    text_ = text::encodeUtf8(chars_);
    if (isEditing()) restartCaretBlink();
    layoutText();
    if (changed && delegate_) {
        // Also keeps text_ alive, which the delegate receives by reference.
        RefPtr<EditBox> keep(this);
        delegate_->editBoxTextChanged(this, text_);
    }
}

bool EditBox::isShowingPlaceholder() const {
    return placeholderLabel_->isVisible();
}

bool EditBox::isCaretVisible() const {
    return caret_->isVisible();
}

// Committed text, then the composition underlined, the caret inside or after
// it; the row shrinks to fit the frame rather than spilling over it.
void EditBox::layoutText() {
    textLabel_->setString(text_);
    compositionLabel_->setString(composition_);
    const float committedWidth = textLabel_->contentSize().width;
    const float composingWidth = compositionLabel_->contentSize().width;
    compositionLabel_->setPosition({committedWidth, 0});
    underline_->setVisible(!composition_.empty());
    underline_->setContentSize({composingWidth, 1});
    underline_->setPosition({committedWidth, -fontSize_ * 0.6f});

    float caretX = committedWidth + composingWidth;
    const std::u32string composing = text::decodeUtf8(composition_);
    // Only a cursor short of the composition's end needs the text before it measured. With no
    // composition the size is 0, so a cursor left from an earlier one is ignored and the caret
    // follows the committed text.
    if (compositionCursor_ < static_cast<int>(composing.size())) {
        const std::string before = text::encodeUtf8(composing.substr(0, compositionCursor_));
        caretX =
            committedWidth + LabelTTF::create(before, fontName_, fontSize_)->contentSize().width;
    }
    const float caretHeight = fontSize_ * 1.2f;
    caret_->setContentSize({kCaretWidth, caretHeight});
    caret_->setPosition({caretX, -caretHeight / 2});

    const float room = contentSize_.width - 2 * kPadding;
    const float rowWidth = committedWidth + composingWidth + kCaretWidth;
    // The caret's width is counted so it stays inside the frame too. A box 200 wide has room for
    // 188, so a row of 376 is drawn at half size. A box of zero width has a room of -12, and the
    // second test keeps that from giving a negative scale.
    row_->setScale(rowWidth > room && room > 0 ? room / rowWidth : 1);
    placeholderLabel_->setVisible(chars_.empty() && composition_.empty());
}

void EditBox::restartCaretBlink() {
    // Showing the caret at once keeps it lit after each edit. The toggle is scheduled under the
    // key that endEditing and the destructor use to stop it.
    caret_->setVisible(true);
    schedule(
        kBlinkKey, [this](float) { caret_->setVisible(!caret_->isVisible()); }, kBlinkSeconds);
}

bool EditBox::contains(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !contains(touch.location)) return false;
    pressed_ = true;
    return true;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!pressed_) return;
    pressed_ = false;
    // Focus is taken on release, not on press, so a finger that slides off the box before lifting
    // does not open the keyboard.
    if (contains(touch.location)) beginEditing();
}

void EditBox::onTouchCancelled(const Touch& /*touch*/) {
    pressed_ = false;
}

void EditBox::onExit() {
    pressed_ = false;
    // Runs while the box is still in the scene, so a focused box takes the keyboard and its
    // watcher away with it; for others it does nothing.
    endEditing();
    Layer::onExit();
}

bool EditBox::OutsideTapWatcher::onTouchBegan(const Touch& touch) {
    // Ending the edit can release the last reference to the box, and this watcher is part of the
    // box, so nothing may read box_ after the call.
    if (!box_.contains(touch.location)) box_.endEditing();
    return false;
}

}  // namespace gv
