#pragma once

#include <optional>

#include "platform/scene/Geometry.h"
#include "platform/ui/LayoutGroup.h"

namespace qx::ui {

class LayoutUtil {
public:
    // ofValue / 100 x percentage, the percentage cut toward zero to a whole number.
    static double getProportionByPercent(double ofValue, double percentage);
    // A background of one colour (a random one when none is given) stretched over the group.
    static void markContainerForDebug(LayoutGroup& group, std::optional<scene::Color> color = {},
                                      double alpha = 1);
};

}  // namespace qx::ui
