/*
 * Maps class names to loaders and supplies the built-in kinds. A built-in loader wraps a function
 * that gets a RecordReader over the record being built and returns a bare node; LayoutReader looks
 * the loader up, calls it and applies the remaining properties afterwards. The functions therefore
 * read only what creation itself needs, such as a font file or insets.
 */
#include "layout/NodeLoader.h"

#include <functional>

#include "layout/LayoutReader.h"
#include "layout/NodeProperties.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"
#include "ui/Scale9Sprite.h"

namespace gv {

namespace {

// Built-in kinds make a bare node; the reader then applies the record. The
// few values a node cannot change after creation are read here.
class BuiltinLoader : public NodeLoader {
public:
    explicit BuiltinLoader(std::function<Node*(const layout::RecordReader&)> make)
        : make_(std::move(make)) {}
    // The record, file name and path come from the reader's current state, which is valid for this
    // record only during the call. The RecordReader refers to them without copying the record, so
    // a make function must not keep it.
    Node* createNode(Node* /*parent*/, LayoutReader& reader) override {
        return make_(
            layout::RecordReader(reader.currentRecord(), reader.fileName(), reader.currentPath()));
    }

private:
    std::function<Node*(const layout::RecordReader&)> make_;
};

Node* makeScale9(const layout::RecordReader& r) {
    auto picture = r.text("picture");
    if (!picture) r.complain("a Scale9Sprite needs a 'picture'");
    return layout::createScale9(picture.value_or(""), r.rect("insets").value_or(Rect()));
}

Node* makeLabelBMFont(const layout::RecordReader& r) {
    auto file = r.text("fntFile");
    if (!file) r.complain("a LabelBMFont needs an 'fntFile'");
    Node* label = LabelBMFont::create("", file.value_or(""));
    // A null here would make the reader substitute a plain Node, and the label's text, width and
    // alignment would then be ignored.
    return label ? label : createAutoreleased<LabelBMFont>();
}

// Font and font size are read only here, since applyControlButton does not look at them. The title
// is checked by hand and without logging, because applyButtonState reports a wrong type later and
// the line would otherwise appear twice.
Node* makeControlButton(const layout::RecordReader& r) {
    // The normal title is given again by the reader with the other states.
    std::string title;
    const auto& states = r.raw().value("states", layout::Json());
    if (states.is_object() && states.contains("normal") && states["normal"].is_object()) {
        const auto& normal = states["normal"];
        if (normal.contains("title") && normal["title"].is_string()) title = normal["title"];
    }
    return ControlButton::create(title, r.text("font").value_or("Helvetica"),
                                 r.number("fontSize").value_or(12));
}

}  // namespace

// Built on first use and never destroyed, so loader pointers taken from it do not go stale at
// program exit.
NodeLoaderLibrary& NodeLoaderLibrary::shared() {
    static NodeLoaderLibrary* library = createDefault().release();
    return *library;
}

std::unique_ptr<NodeLoaderLibrary> NodeLoaderLibrary::createDefault() {
    std::unique_ptr<NodeLoaderLibrary> library(new NodeLoaderLibrary());
    library->registerBuiltins();
    return library;
}

void NodeLoaderLibrary::registerBuiltins() {
    using R = const layout::RecordReader&;
    auto add = [this](const char* name, std::function<Node*(R)> make) {
        registerNodeLoader(name, std::make_unique<BuiltinLoader>(std::move(make)));
    };
    add("Node", [](R) { return Node::create(); });
    registerNodeLoader("Layer", std::make_unique<LayerLoader>());
    // Zero-sized at creation; size, color and opacity come from applyCommonProperties.
    add("LayerColor", [](R) { return LayerColor::create(Color4B{}, 0, 0); });
    add("Sprite", [](R) { return Sprite::create(); });
    add("Scale9Sprite", makeScale9);
    add("LabelTTF", [](R) { return LabelTTF::create("", "Helvetica", 12); });
    add("LabelBMFont", makeLabelBMFont);
    add("Menu", [](R) { return Menu::create(); });
    add("MenuItemImage", [](R) { return createAutoreleased<MenuItemImage>(); });
    add("ControlButton", makeControlButton);
}

// Replacing or unregistering a loader destroys the old one, so pointers from loaderFor become
// invalid. A reader holds its root's loader until onNodeLoaded has been called.
void NodeLoaderLibrary::registerNodeLoader(const std::string& className,
                                           std::unique_ptr<NodeLoader> loader) {
    loaders_[className] = std::move(loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    loaders_.erase(className);
}

NodeLoader* NodeLoaderLibrary::loaderFor(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second.get();
}

}  // namespace gv
