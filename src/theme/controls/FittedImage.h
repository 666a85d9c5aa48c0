#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Image.h"
#include "platform/ui/Control.h"

namespace qx::theme {

// One texture as a control that takes part in layouts: stretched to the control's size,
// or fitted by a ViewUtil scale mode, and tinted. Without a size it measures the texture.
class FittedImage : public ui::Control {
public:
    explicit FittedImage(std::shared_ptr<scene::Texture> texture = nullptr);
    ~FittedImage() override;

    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    // No texture keeps the last picture shown.
    void setTexture(std::shared_ptr<scene::Texture> texture);
    const std::string& scaleMode() const { return scaleMode_; }
    // "" or "none" stretches.
    void setScaleMode(std::string mode);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    scene::Image* picture() const { return picture_; }

protected:
    void draw() override;

private:
    std::shared_ptr<scene::Texture> texture_;
    scene::Image* picture_ = nullptr;
    std::string scaleMode_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace qx::theme
