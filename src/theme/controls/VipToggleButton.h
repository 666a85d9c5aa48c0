#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/ToggleButton.h"

namespace qx::theme {

class FittedImage;

// A day tab of the VIP page: a toggle button with a registry of its own (the toggle
// buttons' one when the theme made none), and an optional picture twice its width under
// it with a description over the picture. The picture widens the tab's touch area.
class VipToggleButton : public ui::ToggleButton {
public:
    static constexpr const char* DESCRIPTION_STYLE = "theme_style_name_label_middle_centered";
    static constexpr double BOTTOM_IMAGE_GAP = 3;

    // The bottom picture is looked up by name among the main textures.
    explicit VipToggleButton(const ui::IAssetManager* mainAssets = nullptr);
    ~VipToggleButton() override;
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::string& bottomImageTextureName() const { return textureName_; }
    void setBottomImageTextureName(std::string name);
    const std::string& description() const { return description_; }
    void setDescription(std::string text);
    std::uint32_t colorBottomImage() const { return color_; }
    void setColorBottomImage(std::uint32_t rgb);
    bool isBottomImageVisible() const { return bottomVisible_; }
    void setIsBottomImageVisible(bool visible);

    // None until a texture name is set and a style pass has run.
    const FittedImage* bottomImage() const { return bottomImage_; }
    const ui::Label* descriptionLabel() const { return label_; }

protected:
    void draw() override;

private:
    const ui::IAssetManager* assets_;
    std::string textureName_, description_;
    std::uint32_t color_ = 0xFFFFFF;
    bool bottomVisible_ = false;
    FittedImage* bottomImage_ = nullptr;
    ui::Label* label_ = nullptr;
};

}  // namespace qx::theme
