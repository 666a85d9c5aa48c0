/*
 * Works out whole-percent shares of a value and gives a group a coloured background.
 */
#include "platform/ui/LayoutUtil.h"

#include <cmath>
#include <random>

#include "platform/scene/Quad.h"

namespace qx::ui {

// For 200 and 12.9 the result is 200 / 100 x 12 = 24; for -12.9 it is -24.
double LayoutUtil::getProportionByPercent(double ofValue, double percentage) {
    return ofValue / 100 * std::trunc(percentage);
}

void LayoutUtil::markContainerForDebug(LayoutGroup& group, std::optional<scene::Color> color, double alpha) {
    if (!color) {
        std::random_device random;
        color = scene::Color::rgb(std::uniform_int_distribution<std::uint32_t>()(random));
    }
    auto quad = std::make_unique<scene::Quad>(2, 2, *color);
    quad->setAlpha(alpha);
    group.setBackgroundSkin(std::move(quad));
}

}  // namespace qx::ui
