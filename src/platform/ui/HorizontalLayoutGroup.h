#pragma once

#include <memory>

#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"

namespace qx::ui {

// A layout group with its own horizontal layout, never virtual, so every child is laid out.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup();

    double gap() const { return layout_->gap(); }
    void setGap(double gap) { layout_->setGap(gap); }
    VerticalAlign verticalAlign() const { return layout_->verticalAlign(); }
    void setVerticalAlign(VerticalAlign a) { layout_->setVerticalAlign(a); }
    HorizontalAlign horizontalAlign() const { return layout_->horizontalAlign(); }
    void setHorizontalAlign(HorizontalAlign a) { layout_->setHorizontalAlign(a); }

    // Gives the child that layout data, then adds it last.
    template <class T>
    T& addChildWithLayout(std::unique_ptr<T> child, std::shared_ptr<HorizontalLayoutData> data) {
        child->setLayoutData(std::move(data));
        return addChild(std::move(child));
    }

private:
    std::shared_ptr<HorizontalLayout> layout_;
};

}  // namespace qx::ui
