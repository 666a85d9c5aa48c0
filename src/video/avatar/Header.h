#pragma once

#include <memory>

#include "platform/scene/Container.h"
#include "platform/ui/UiFwd.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::scene {
class Image;
}
namespace qx::theme {
class ShiftingTextField;
}

namespace qx::video {

// The strip above a table avatar: the player's table balance, counted to each new
// value, and beside it, while showBalance is set, the account balance in grey.
class Header : public scene::Container {
public:
    static constexpr const char* BACKGROUND = "avatar_header_bg";
    static constexpr const char* BALANCE_BACKGROUND = "avatar_balance";
    static constexpr const char* BALANCE_STYLE = "theme_style_name_label_middle_centered";
    static constexpr const char* COMMON_STYLE = "theme_style_name_label_middle_gray_centered";
    static constexpr double LABEL_HEIGHT_PART = 0.98;
    static constexpr double PADDING = 1;
    static constexpr int COUNT_STEPS = 10;

    Header(const AvatarEnvironment& environment, double width, double height);
    ~Header() override;

    void setHeaderSize(double width, double height);
    double headerWidth() const { return width_; }
    double headerHeight() const { return height_; }
    // NaN counts as 0; animate counts the label to it, else it shows at once.
    void updateBalance(double balance, bool animate);
    // Shows 0 at once.
    void clear();
    bool showBalance() const { return showBalance_; }
    void setShowBalance(bool show);
    double commonAmount() const { return commonAmount_; }
    void setCommonAmount(double amount);
    void dispose();

    ui::Label& balanceLabel() const { return *balance_; }
    ui::Label* commonLabel() const { return common_; }
    double shownBalance() const;

private:
    void layout();

    AvatarEnvironment environment_;
    double width_, height_;
    scene::Image* background_ = nullptr;
    ui::Label* balance_ = nullptr;
    ui::Label* common_ = nullptr;
    std::unique_ptr<theme::ShiftingTextField> counter_;
    bool showBalance_ = false;
    double commonAmount_ = 0;
};

}  // namespace qx::video
