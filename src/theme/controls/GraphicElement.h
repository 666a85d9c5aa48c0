#pragma once

#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "theme/controls/TextElement.h"

namespace qx::theme {

// A run shown as a picture: the code it stands for in the message, and the object that
// shows it (may be none). The label that draws the run takes the object.
// The chat's smiley label will hold each smiley of a message as one of these.
class GraphicElement : public TextElement {
public:
    GraphicElement(std::string text, std::unique_ptr<scene::Node> graphics)
        : TextElement(std::move(text)), graphics_(std::move(graphics)) {}
    scene::Node* graphics() const { return graphics_.get(); }
    std::unique_ptr<scene::Node> takeGraphics() { return std::move(graphics_); }

private:
    std::unique_ptr<scene::Node> graphics_;
};

}  // namespace qx::theme
