// Draws a node tree off screen at once (within the calling handler, not at
// the next frame) into a texture of its own, and saves it as a picture.
#pragma once

#include <string>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "scene/Texture.h"

namespace gv {

class Node;

class RenderTexture : public Ref {
public:
    // Null (and a log line) without a renderer or when the texture cannot be made.
    static RenderTexture* create(int pixelWidth, int pixelHeight);
    bool init(int pixelWidth, int pixelHeight);

    // Clears to `background`, then draws `node` and its children as the
    // director draws a frame, with its world-to-frame mapping stretched to
    // the texture (so a texture of the frame's size gets the frame).
    void render(Node* node, const Color4B& background = {0, 0, 0, 255});
    // PNG, or JPEG when the path ends in ".jpg" or ".jpeg".
    bool saveToFile(const std::string& fullPath) const;

    Texture2D* texture() const { return texture_.get(); }

private:
    RefPtr<Texture2D> texture_;
};

}  // namespace gv
