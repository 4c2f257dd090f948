// Applying a node record's properties: the ones every node has, and the ones
// of its kind (found from the node's type, so a custom class gets those of
// the built-in kind it derives from).
#pragma once

#include "layout/LayoutRecord.h"

#include <string>

namespace gv {
class Node;
class Scale9Sprite;
}  // namespace gv

namespace gv::layout {

// The area layouts are authored for: the parent size of a document's root.
inline constexpr Size kLayoutArea{320, 480};

// A nine-slice picture from a sheet frame or else a picture file (the rule
// sprites follow); an empty one when the picture is missing.
Scale9Sprite* createScale9(const std::string& picture, const Rect& insets);

// `root` is the document root, asked for button handlers.
void applyKindProperties(Node* node, const RecordReader& record, Node* root,
                         const Size& parentSize);
void applyCommonProperties(Node* node, const RecordReader& record, const Size& parentSize);

}  // namespace gv::layout
