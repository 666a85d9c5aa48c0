/*
 * Stacks a tiled background and an untouchable frame as the panel's first two children and refits
 * both to the panel's actual size in each draw.
 */
#include "theme/popups/MainPanel.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"

namespace qx::theme {

MainPanel::MainPanel(const ui::IAssetManager& assets, bool isIOS) {
    setLayout(std::make_shared<ui::AnchorLayout>());
    auto background =
        assets.getTiledImage(isIOS ? "basePopup_mainLayerBackground_ios" : "basePopup_mainLayerBackground");
    background_ = &addChild(std::move(background));
    auto frame = assets.getScale9Image("basePopup_mainLayerFrame");
    frame->setTouchable(false);
    frame_ = &addChild(std::move(frame));
}

MainPanel::~MainPanel() = default;

void MainPanel::draw() {
    ui::LayoutGroup::draw();
    background_->setPosition(0, 0);
    background_->setWidth(actualWidth());
    background_->setHeight(actualHeight());
    // The offset and the doubled border go together: a 300 by 200 panel gets a 302 by 202 frame at
    // (-1, -1), one unit out on each side.
    frame_->setPosition(-TEXTURE_BORDER, -TEXTURE_BORDER);
    frame_->setWidth(actualWidth() + 2 * TEXTURE_BORDER);
    frame_->setHeight(actualHeight() + 2 * TEXTURE_BORDER);
}

}  // namespace qx::theme
