#pragma once

#include <memory>
#include <string>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::profile {

// The parts the add-friend and remove-friend popups share.
std::unique_ptr<ui::LayoutGroup> makeFriendPopupColumn(double gap);
std::unique_ptr<ui::Label> makeFriendPopupText(double width);
std::unique_ptr<ui::Button> makeFriendPopupButton(double width);

}  // namespace qx::profile
