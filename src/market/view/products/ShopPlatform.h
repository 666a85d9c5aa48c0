#pragma once

#include <cstdint>
#include <memory>

#include "market/view/MarketViewContext.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/ThemeConstants.h"

namespace qx::scene {
class Image;
class Texture;
}  // namespace qx::scene
namespace qx::theme {
class FittedImage;
}

namespace qx::market {

// How the product picture is drawn: as it is, or greyed out.
enum class IconFilter { None, Desaturate };

// The product stand: the stand picture fitted inside, the product picture centred on it,
// its centre 0.15 of its own height above the stand's middle.
class ShopPlatform final : public ui::LayoutGroup {
public:
    static constexpr const char* TEXTURE = "shop_platform";
    explicit ShopPlatform(const MarketViewContext& context);
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<scene::Texture> texture);
    IconFilter iconFilter() const { return filter_; }
    void setIconFilter(IconFilter filter);
    void setIconColor(std::uint32_t rgb);
    std::uint32_t iconColor() const { return color_; }
    theme::FittedImage& product() const { return *product_; }

protected:
    void draw() override;

private:
    void showPicture();

    scene::Image* stand_ = nullptr;
    theme::FittedImage* product_ = nullptr;
    std::shared_ptr<scene::Texture> texture_;
    IconFilter filter_ = IconFilter::None;
    std::uint32_t color_ = theme::NO_TINT;
};

}  // namespace qx::market
