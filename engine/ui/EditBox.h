// A single-line text field. A tap focuses it (one box at a time) and asks the
// platform for its keyboard; the platform feeds committed text, the input
// method's composition, backspace and return back in. The length limit counts
// code points of committed text only, so a pending composition never blocks
// the input method, and a commit past the limit is cut at a character boundary.
#pragma once

#include <functional>
#include <string>

#include "scene/Label.h"
#include "scene/Scene.h"
#include "ui/Scale9Sprite.h"

namespace gv {

class EditBox;

// What a screen hears of its boxes; every notification is optional.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

class EditBox : public Layer {
public:
    // How the keyboard labels its return key.
    enum class ReturnType { Default, Done, Send, Search, Go };

    // The platform's keyboard: shown over `where` (world points) when a box
    // takes focus, hidden when editing ends. Either may be empty.
    struct KeyboardHooks {
        std::function<void(const Rect& where)> show;
        std::function<void()> hide;
    };
    static void setKeyboardHooks(KeyboardHooks hooks);

    // A null background gives a box without one.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    bool init() override;
    bool init(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // Replaces the committed text (cut to the limit) without notifying the
    // delegate, as a screen prefilling a box expects.
    void setText(const std::string& utf8);
    const std::string& text() const { return text_; }
    void setPlaceholder(const std::string& utf8);
    const std::string& placeholder() const;
    void setFont(const std::string& name, float size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const Color3B& color);
    // In code points; 0 means no limit.
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType returnType() const { return returnType_; }
    // Not owned; it must outlive the box's editing (a screen owning its boxes does).
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* delegate() const { return delegate_; }

    // --- editing ---------------------------------------------------------------
    // The box being edited, if any.
    static EditBox* focused();
    bool isEditing() const { return focused() == this; }
    // Takes focus from any other box and shows the keyboard.
    void beginEditing();
    // Drops focus, any uncommitted composition and the keyboard.
    void endEditing();
    // Commits text as typed: control characters are dropped and the rest is
    // cut at the limit; replaces any composition.
    void insertText(const std::string& utf8);
    // The input method's text in progress, shown underlined after the
    // committed text; cursor is in code points from its start.
    void setComposition(const std::string& utf8, int cursor);
    const std::string& composition() const { return composition_; }
    // Removes the last committed code point.
    void deleteBackward();
    // The return key: tells the delegate, then ends editing.
    void returnPressed();

    // What is drawn, for screens and tests.
    bool isShowingPlaceholder() const;
    bool isCaretVisible() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    // Ends editing when a touch starts outside the focused box; asked before
    // every other handler and never claims, so the touch goes on as usual.
    class OutsideTapWatcher : public TouchHandler {
    public:
        explicit OutsideTapWatcher(EditBox& box) : box_(box) {}
        bool onTouchBegan(const Touch& touch) override;
        Node* touchNode() override { return nullptr; }

    private:
        EditBox& box_;
    };

    bool contains(const Vec2& world) const;
    std::u32string cutToLimit(std::u32string chars) const;
    void commit(std::u32string chars);
    void layoutText();
    void restartCaretBlink();

    std::u32string chars_;  // committed text, one element per code point
    std::string text_;      // the same, in UTF-8
    std::string composition_;
    int compositionCursor_ = 0;
    int maxLength_ = 0;
    ReturnType returnType_ = ReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
    std::string fontName_ = "Helvetica";
    float fontSize_ = 16;
    RefPtr<Scale9Sprite> background_;
    RefPtr<Node> row_;  // committed text, composition, underline and caret
    RefPtr<LabelTTF> textLabel_, compositionLabel_, placeholderLabel_;
    RefPtr<LayerColor> underline_, caret_;
    OutsideTapWatcher watcher_{*this};
    bool pressed_ = false;
};

}  // namespace gv
