/*
 * Draws a banner background from two end pictures and a stretched middle. The constructor only
 * creates the images; sizes and positions are worked out in draw() from the control's current
 * size, the ends first because the middle takes the width they leave.
 */
#include "lobby/view/top/BannerBackgroundSkin.h"

#include <algorithm>
#include <memory>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"

namespace qx::lobby {

BannerBackgroundSkin::BannerBackgroundSkin(const ui::IAssetManager& lobbyAssets, const std::string& left,
                                           const std::string& mid, const std::string& right) {
    setTouchable(false);
    // Added first, so the ends lie over it.
    mid_ = &addChild(std::make_unique<scene::Image>(lobbyAssets.getTexture(mid)));
    left_ = &addChild(std::make_unique<scene::Image>(lobbyAssets.getTexture(left)));
    right_ = &addChild(std::make_unique<scene::Image>(lobbyAssets.getTexture(right)));
}

void BannerBackgroundSkin::draw() {
    saveMeasurements(0, 0);
    const double w = actualWidth(), h = actualHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    // An end keeps its proportions inside the banner's box.
    const auto fit = [&](scene::Image& end, double atX) {
        // A missing texture counts as 1 by 1, which avoids a null access and a division by zero.
        const double tw = end.texture() ? end.texture()->width() : 1;
        const double th = end.texture() ? end.texture()->height() : 1;
        // The smaller ratio wins. In a 165 by 60 banner a 40 by 120 end gets min(4.125, 0.5) = 0.5
        // and becomes 20 by 60.
        const double scale = std::min(w / tw, h / th);
        end.setSize(tw * scale, th * scale);
        // Only the sign of atX matters: negative means flush right, so that end stands at 145.
        end.setX(atX < 0 ? w - tw * scale : 0);
        end.setY((h - th * scale) / 2);
        return tw * scale;
    };
    const double leftWidth = fit(*left_, 0);
    const double rightWidth = fit(*right_, -1);
    mid_->setX(leftWidth);
    mid_->setY(0);
    // Two ends 20 wide leave 125 for the middle; when they fill the whole width, it shrinks to
    // zero and not below.
    mid_->setSize(std::max(0.0, w - leftWidth - rightWidth), h);
}

}  // namespace qx::lobby
