#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::ui {

// A picture that stretches along one axis between two end caps that keep their
// aspect. The texture is cut into a start cap and an end cap of 40 % of its length
// each and a middle of 20 %. After every change of size the caps are
// min(cap length at the cross size, length / 2) and the middle takes the rest.
class Scale3LayoutGroup : public LayoutGroup {
public:
    static constexpr double SECOND_REGION_PART = 0.2;
    static constexpr const char* kWrongDirection = "Wrong Scale3LayoutGroup direction";

    // direction "horizontal" or "vertical"; another throws std::invalid_argument
    // kWrongDirection. A missing texture throws std::invalid_argument.
    Scale3LayoutGroup(std::shared_ptr<scene::Texture> texture, std::string_view direction = "horizontal");
    ~Scale3LayoutGroup() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    bool isHorizontal() const { return horizontal_; }
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    // The three regions' lengths along the axis, and the cross size.
    double startCapLength() const { return capLength_; }
    double middleLength() const { return middleLength_; }
    double endCapLength() const { return capLength_; }
    double crossSize() const { return cross_; }
    const scene::Image& region(int i) const { return *regions_[i]; }

protected:
    void draw() override;

private:
    void resize(double length, double cross);
    std::shared_ptr<scene::Texture> texture_;
    bool horizontal_ = true;
    double textureLength_ = 0, textureCross_ = 0, capTextureLength_ = 0;
    double length_ = 0, cross_ = 0, capLength_ = 0, middleLength_ = 0;
    scene::Image* regions_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace qx::ui
