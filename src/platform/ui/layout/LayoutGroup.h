#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/layout/Layout.h"

namespace qx::ui {

// A control whose children are placed by a layout (none: they keep their places, and
// the group is as large as they reach). The background skin stretches over the group.
class LayoutGroup : public Control {
public:
    LayoutGroup();
    ~LayoutGroup() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::shared_ptr<ILayout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<ILayout> layout);
    // Stylable.
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);
    scene::Node* backgroundSkin() const { return background_; }
    void setClipContent(bool clip);

    // The laid-out children (the background skin is not one).
    std::vector<scene::Node*> items() const;

protected:
    void insertChild(std::unique_ptr<scene::Node> child, std::size_t index) override;
    void draw() override;
    // Lays the items out in the given size (NaN: measure); returns the result.
    LayoutResult layoutItems(double width, double height);

private:
    std::shared_ptr<ILayout> layout_;
    sigc::connection layoutConnection_;
    std::vector<std::pair<scene::Node*, sigc::connection>> watched_;
    scene::Node* background_ = nullptr;
    bool clip_ = false;
};

}  // namespace qx::ui
