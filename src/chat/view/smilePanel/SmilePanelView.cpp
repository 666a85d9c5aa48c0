/*
 * Shows a scrolling grid of smiley buttons centred on the stage and signals which one was pressed.
 * The constructor works out the sizes and builds the overlay and the scroll container; setSmiles()
 * then fills the container and clear() empties it. Touches outside raise closed only while the
 * overlay is armed, which it is not at first, and the panel leaves its own removal to whoever
 * listens.
 */
#include "chat/view/smilePanel/SmilePanelView.h"

#include <memory>

#include "chat/model/Smile.h"
#include "chat/view/components/FlowLayout.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/Scroller.h"

namespace qx::chat {

SmilePanelView::SmilePanelView(const ui::IAssetManager& assets, double stageWidth, double stageHeight)
    : assets_(assets), panelWidth_(stageHeight * 0.6), panelHeight_(stageHeight * 0.5) {
    const double side = panelWidth_ / 40;
    // A fifth of the width less side room and a fixed 8. For a stage height of 1000 the panel is
    // 600 wide, side is 15, and a button measures 120 - 30 - 8 = 82.
    smileSize_ = panelWidth_ / SMILES_COLUMNS_COUNT - 2 * side - 8;
    setSize(panelWidth_, panelHeight_);
    setPosition((stageWidth - panelWidth_) / 2, (stageHeight - panelHeight_) / 2);
    setBackgroundSkin(assets_.getScale9Image("popupClaimBg"));

    auto overlay = std::make_unique<scene::Quad>(stageWidth, stageHeight, scene::Color::transparent());
    // The overlay is a child of the panel, so the panel's offset is taken back to make it start at
    // the stage's corner.
    overlay->setPosition(-x(), -y());
    overlay->touched().connect([this](scene::TouchEvent& e) {
        // The target test keeps touches that end on a button or the container from closing the
        // panel.
        if (armed_ && e.touch().phase == scene::TouchPhase::Ended && e.target() == overlay_) {
            closed.emit();
        }
    });
    overlay_ = &addChild(std::move(overlay));

    auto flow = std::make_shared<FlowLayout>();
    flow->setGap(2);
    flow->setVerticalGap(panelHeight_ / 10);
    flow->setPadding(side, panelHeight_ / 20, side, panelHeight_ / 20);
    auto container = std::make_unique<ui::ScrollContainer>();
    container->setLayout(flow);
    container->setSize(panelWidth_, panelHeight_);
    container->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    container->setScrollBarDisplayMode(ui::ScrollBarDisplayMode::None);
    container->setY(panelHeight_ * 0.05);
    container_ = &addChild(std::move(container));
}

// Adds to the buttons already present, so call clear() first when replacing a set.
void SmilePanelView::setSmiles(const std::vector<const Smile*>& smiles) {
    for (const Smile* smile : smiles) {
        if (smile->data().invisible) {
            continue;
        }
        auto picture = std::make_unique<scene::Image>(assets_.getTexture(smile->data().textureName));
        const double w = picture->width(), h = picture->height();
        if (w > 0 && h > 0) {
            // The smaller ratio keeps the proportions: at a size of 82, a picture of 164 by 82 is
            // scaled by 0.5 to 82 by 41. The check above avoids dividing by zero.
            picture->setScale(std::min(smileSize_ / w, smileSize_ / h));
        }
        auto button = std::make_unique<ui::Button>();
        button->setDefaultIcon(std::move(picture));
        button->setHasLabelRenderer(false);
        button->setSize(smileSize_, smileSize_);
        // Copied into the slot, so a later press does not need the Smile object.
        const std::string code = smile->textRepresentation();
        button->triggered().connect([this, code] { smileTriggered.emit(code); });
        auto& added = container_->addChild(std::move(button));
        // Only the picture shows.
        added.setDefaultSkin(nullptr);
        buttons_.push_back(&added);
    }
}

// Scrolling is stopped before the content goes. The pointers in buttons_ do not own the buttons
// and are dropped once those are removed.
void SmilePanelView::clear() {
    container_->stopScrolling();
    for (ui::Button* button : buttons_) {
        container_->content().removeChild(*button);
    }
    buttons_.clear();
}

}  // namespace qx::chat
