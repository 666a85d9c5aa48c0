#pragma once

#include "platform/ui/UiFwd.h"
#include "platform/ui/lists/ListItemRenderer.h"

namespace qx::scene {
class Quad;
}

namespace qx::rewards {

// One preset message of the table gift's drop-down: dark slate, blue while chosen, the
// text centred over a dark line along the bottom.
class MessageListItemRenderer final : public ui::LayoutGroupListItemRenderer {
public:
    MessageListItemRenderer(const ui::IAssetManager& assets, double width, double height);
    ~MessageListItemRenderer() override;
    void setSelected(bool selected) override;
    ui::Label& label() const { return *label_; }

protected:
    void commitData() override;

private:
    scene::Quad* background_ = nullptr;
    ui::Label* label_ = nullptr;
};

}  // namespace qx::rewards
