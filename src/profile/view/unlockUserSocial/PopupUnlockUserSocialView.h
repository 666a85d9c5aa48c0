#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx {
class UserBaseModel;
}
namespace qx::theme {
class CurrencyContainer;
}
namespace qx::video {
class ExtendedAvatar;
}

namespace qx::profile {

struct ProfileServices;

// {user}: the player whose social profile is to be opened.
struct UnlockUserSocialData {
    std::shared_ptr<UserBaseModel> user;
};

// Offers opening another player's social profile: his avatar, the price or the free
// opening of a VIP, and the unlock or the buy button.
class PopupUnlockUserSocialView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_UNLOCK_TRIGGERED = "on_button_unlock_triggered";
    static constexpr double WIDTH_SHP = 90;
    static constexpr double HEIGHT_SHP = 70;
    static constexpr double AVATAR_SHP = 19;
    static constexpr double INFO_ROW_SHP = 7;

    explicit PopupUnlockUserSocialView(const theme::PopupEnvironment& environment);
    ~PopupUnlockUserSocialView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupUnlockUserSocialView, BasePopupView, BasePopup>();
    }

    // Builds the avatar at the first call (it needs the avatars' environment).
    void setServices(std::shared_ptr<const ProfileServices> services);
    void showUnlockPrice(double price);
    void showUnlockFree();
    void showUnlockButton();
    void showBuyButton();
    void loadAvatar(const std::shared_ptr<UserBaseModel>& user);

    void onStart() override;
    void onStop() override;

    video::ExtendedAvatar* avatar() const { return avatar_; }
    ui::Label& info() const { return *info_; }
    ui::Button& button() const { return *button_; }
    bool isPriceShown() const;

private:
    std::string phrase(const char* key) const;

    std::shared_ptr<const ProfileServices> services_;
    ui::LayoutGroup* column_ = nullptr;
    ui::LayoutGroup* infoRow_ = nullptr;
    ui::Label* info_ = nullptr;
    ui::Button* button_ = nullptr;
    video::ExtendedAvatar* avatar_ = nullptr;
    std::unique_ptr<theme::CurrencyContainer> price_;
    theme::CurrencyContainer* shownPrice_ = nullptr;
    sigc::connection tap_;
};

}  // namespace qx::profile
