#pragma once

#include <memory>

#include "platform/ui/controls/NumericStepper.h"

namespace qx::theme {

// The mini-games' bet stepper: a background laid over the region between the
// decrement and the increment button, below the value.
class BetStepper : public ui::NumericStepper {
public:
    // Stylable.
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);
    scene::Node* backgroundSkin() const { return background_; }

protected:
    void draw() override;

private:
    scene::Node* background_ = nullptr;
};

}  // namespace qx::theme
