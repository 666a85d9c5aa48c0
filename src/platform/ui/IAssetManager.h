#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"

namespace qx::ui {

class Scale3LayoutGroup;

// A named set of textures as the theme and the views use it. Failures other than a
// plain miss in getTexture are raised as std::runtime_error "<name> -- <reason>".
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    // 1, 2 or 3 (pixels per stage unit of its textures).
    virtual double scaleFactor() const = 0;
    // The texture of that name, or nullptr when the manager holds none.
    virtual std::shared_ptr<scene::Texture> getTexture(std::string_view name) const = 0;

    // A picture with a nine-slice grid (default: 40 % borders, the middle 20 % stretching).
    virtual std::unique_ptr<scene::Image> getScale9Image(std::string_view name,
                                                         std::optional<scene::Rect> grid = {}) const;
    // The default 40 % grid of that texture.
    virtual scene::Rect getScaleRectFromTexture(std::string_view name) const;
    // A three-slice group of the texture ("horizontal" or "vertical"), turned a quarter
    // first when rotation is true.
    virtual std::unique_ptr<Scale3LayoutGroup> getScale3LayoutGroup(
        std::string_view name, bool rotation = false, std::string_view direction = "horizontal") const;
    // The texture, with a grid bound to it on the first call: only a column 0.1 wide
    // stretches, at the horizontal middle (or at the left edge).
    virtual std::shared_ptr<scene::Texture> getDefaultHorizontalScale3GridTexture(std::string_view name);
    virtual std::shared_ptr<scene::Texture> getLeftPartHorizontalScale3GridTexture(std::string_view name);
    // A picture that tiles the texture over its size.
    virtual std::unique_ptr<scene::Image> getTiledImage(std::string_view name) const;
    std::unique_ptr<scene::Image> getBackGroundPopupImage() const {
        return getScale9Image("basePopup_mainBackground");
    }

    // The 40 % grid of a texture.
    static scene::Rect defaultGrid(const scene::Texture& texture);

protected:
    // The texture, or std::runtime_error "<name> -- <reason>".
    std::shared_ptr<scene::Texture> requireTexture(std::string_view name) const;

private:
    std::shared_ptr<scene::Texture> bindColumnGrid(std::string_view name, bool middle);
    std::set<std::string, std::less<>> boundGrids_;
};

}  // namespace qx::ui
