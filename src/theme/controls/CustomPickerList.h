#pragma once

#include "platform/ui/lists/PickerList.h"

namespace qx::theme {

// The program's picker list. Leaving the stage closes its drop-down and the pop-up that
// shows it, so no open list stays over the next screen (the toolkit's picker does so).
// The lobby's language picker, the chat's complaint popup and the table gifts popup will use this.
class CustomPickerList : public ui::PickerList {
public:
    CustomPickerList() = default;
};

}  // namespace qx::theme
