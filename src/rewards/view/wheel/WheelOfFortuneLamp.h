/*
 * Stacks two pictures of equal size in one untouchable node and shows exactly one of them, so that
 * switching a lamp only flips two visibility flags and builds nothing new.
 */
#pragma once

#include <memory>

#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

namespace qx::rewards {

// One lamp of the rim: its on and its off picture, one of them shown.
class WheelOfFortuneLamp final : public scene::Container {
public:
    WheelOfFortuneLamp(std::shared_ptr<scene::Texture> on, std::shared_ptr<scene::Texture> off, double size) {
        setTouchable(false);
        on_ = &addChild(std::make_unique<scene::Image>(std::move(on)));
        off_ = &addChild(std::make_unique<scene::Image>(std::move(off)));
        on_->setSize(size, size);
        off_->setSize(size, size);
        // Puts the pair into opposite states from the start; isOn() looks at on_ alone.
        turnOn();
    }
    void turnOn() {
        on_->setVisible(true);
        off_->setVisible(false);
    }
    void turnOff() {
        on_->setVisible(false);
        off_->setVisible(true);
    }
    bool isOn() const { return on_->visible(); }

private:
    scene::Image* on_ = nullptr;
    scene::Image* off_ = nullptr;
};

}  // namespace qx::rewards
