#pragma once

#include <string>

#include "theme/popups/PromptIcon.h"

namespace qx::theme {

// Shows short messages (toasts) at the top of the screen.
class IPromptManager {
public:
    virtual ~IPromptManager() = default;
    // text: already localised. std::invalid_argument for a kind that is not a PromptIcon.
    virtual void showPrompt(const std::string& text, const std::string& iconType = PromptIcon::ICON_INFO) = 0;
};

}  // namespace qx::theme
