#include "theme/controls/BetStepper.h"

namespace qx::theme {

void BetStepper::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    background_ = replaceSkin(background_, std::move(skin));
    if (background_) {
        background_->setTouchable(false);
    }
    markStale(ui::Aspect::Skin);
}

void BetStepper::draw() {
    NumericStepper::draw();
    // The value is a ladder index: the amounts laid over the background stand for it.
    if (textInput()) {
        textInput()->setVisible(false);
    }
    if (background_) {
        const scene::Rect r = contentRegion();
        background_->setPosition(r.x, r.y);
        background_->setWidth(r.width);
        background_->setHeight(r.height);
    }
}

}  // namespace qx::theme
