#pragma once

#include <string>

#include "platform/ui/UiFwd.h"
#include "theme/notices/NoticePopupView.h"

namespace qx::theme {

// The user is banned from the game: one centred column with the explanation, the
// reason, the end of the ban and the button that leads to a new sign-in.
class GameBanPopupView final : public NoticePopupView {
public:
    static constexpr double WIDTH_SHP = 65;
    static constexpr double HEIGHT_SHP = 50;
    static constexpr double GAP_SHP = 3;
    static constexpr double BUTTON_WIDTH_SHP = 16;
    static constexpr const char* TEXT_STYLE = "theme_style_name_label_middle_centered";
    static constexpr const char* REASON_PREFIX = "view.chat.reasonsViolation.";

    explicit GameBanPopupView(const PopupEnvironment& environment);

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<GameBanPopupView, NoticePopupView, BasePopupView, BasePopup>();
    }

    // The reason by its tag and the end of the ban, already written as a date.
    void showBan(const std::string& reasonTag, const std::string& endDate);

    ui::Label* description() const { return description_; }
    ui::Label* reason() const { return reason_; }
    ui::Label* endDate() const { return endDate_; }

private:
    void createContent() override;

    ui::LayoutGroup* column_ = nullptr;
    ui::Label* description_ = nullptr;
    ui::Label* reason_ = nullptr;
    ui::Label* endDate_ = nullptr;
};

}  // namespace qx::theme
