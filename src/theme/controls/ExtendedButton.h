#pragma once

#include "platform/ui/controls/Button.h"

namespace qx::theme {

// The application's button: the toolkit's, styled from the button registry, whose
// touch area may reach beyond it through a minimum touch height (centred on it).
class ExtendedButton : public ui::Button {
public:
    ExtendedButton() = default;
};

}  // namespace qx::theme
