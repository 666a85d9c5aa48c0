#pragma once

#include <cstdint>

#include "platform/scene/Quad.h"
#include "platform/ui/Control.h"

namespace qx::theme {

// The colon of the countdown: two square dots, one at the top and one at the bottom.
class DotsBlock : public ui::Control {
public:
    DotsBlock();
    ~DotsBlock() override;

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    // Space between the dots when the block measures itself.
    double gap() const { return gap_; }
    void setGap(double gap);

    scene::Quad* upperDot() const { return upper_; }
    scene::Quad* lowerDot() const { return lower_; }

protected:
    void initialize() override;
    void draw() override;

private:
    scene::Quad* upper_ = nullptr;
    scene::Quad* lower_ = nullptr;
    std::uint32_t color_ = 0xFFFFFF;
    double gap_ = 5;
};

}  // namespace qx::theme
