#pragma once

#include <string_view>

namespace qx::theme {

// The icon kinds of a toast; each is also the name of its texture.
struct PromptIcon {
    static constexpr const char* ICON_INFO = "prompt_iconInfo";
    static constexpr const char* ICON_ERROR = "prompt_iconError";
    static constexpr const char* ICON_WARNING = "prompt_iconWarning";
    static constexpr const char* ICON_CONFIRM = "prompt_iconConfirm";

    static bool isValid(std::string_view kind) {
        return kind == ICON_INFO || kind == ICON_ERROR || kind == ICON_WARNING || kind == ICON_CONFIRM;
    }
};

}  // namespace qx::theme
