/*
 * Keeps a glare moving over the round button by chaining tweens: the end of one sweep starts the
 * next for as long as the button is on stage, and coming back to the stage starts the chain again.
 */
#include "video/avatar/AvatarMarketButton.h"

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"

namespace qx::video {

AvatarMarketButton::AvatarMarketButton(const ui::IAssetManager& assets, motion::Juggler& juggler)
    : juggler_(juggler) {
    glareLayer_ = &addChild(std::make_unique<scene::Container>());
    // A circle of radius 15 around (15, 15), so the glare waiting left of x = 0 stays unseen until
    // it slides in.
    glareLayer_->setShapeMask(scene::ShapeMask::circle(RADIUS, RADIUS, RADIUS));
    glareLayer_->setTouchable(false);
    glare_ = &glareLayer_->addChild(assets.getScale9Image(GLARE));
    glare_->readjustSize();
    glare_->setPosition(-glare_->intrinsicWidth(), -0.1 * glare_->intrinsicHeight());
    added_ = addedToStage().connect([this] { sweep(); });
}

AvatarMarketButton::~AvatarMarketButton() = default;

void AvatarMarketButton::sweep() {
    if (sweeping_) {
        return;
    }
    sweeping_ = true;
    const double width = glare_->intrinsicWidth();
    glare_->setPosition(-width, -0.1 * glare_->intrinsicHeight());
    juggler_.tween(glare_, SWEEP_SECONDS)
        ->to(motion::props::x(*glare_), 0.5 * width)
        .ease(motion::Ease::QuadOut)
        .onComplete([this] {
            // Cleared before the call below, which would otherwise return at once and end the
            // chain.
            sweeping_ = false;
            if (onStage()) {
                sweep();
            }
        });
}

}  // namespace qx::video
