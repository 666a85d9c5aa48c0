#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/DateTimer.h"
#include "lobby/view/top/BannerButton.h"
#include "lobby/view/top/BannerManager.h"
#include "platform/inject/Mediator.h"
#include "theme/popups/ViewEvents.h"

namespace qx::format {
class NumberFormatter;
class NumberFormatterUtil;
}  // namespace qx::format
namespace qx {
class IQXEventDispatcher;
namespace locale {
class ILocaleUtil;
}
namespace device {
class IAnalyticsTracker;
class IClickFeedback;
class IOfferWallAdsService;
class IRewardedVideoAdsService;
}  // namespace device
namespace server {
class IServerClock;
}
namespace table {
class IMarketView;
}
}  // namespace qx
namespace qx::theme {
class CurrencyContainer;
}
namespace qx::ui {
class Label;
class ProgressBar;
}  // namespace qx::ui

namespace qx::lobby {

class IMarketOffers;
class INotificationButton;
class IOwnPlayer;
class IPopupBenefit;
class IProfilePopups;

// The lobby's upper band: the player's avatar, nickname, experience bar and level,
// the chips and coins balances, the slot of rotating offer banners and the button
// slot that takes the notifications' message button.
class TopLobbyView final : public theme::AnnouncingGroup {
public:
    static constexpr const char* ON_ICON_AVATAR_TOUCH = "on_icon_avatar_touch";
    static constexpr const char* ON_BUTTON_MARKET_CHIPS_TRIGGERED = "on_button_market_chips_triggered";
    static constexpr const char* ON_BUTTON_MARKET_COINS_TRIGGERED = "on_button_market_coins_triggered";
    static constexpr const char* ON_OFFER_WALL_BANNER_TRIGGERED = "on_offer_wall_banner_triggered";
    static constexpr const char* ON_DOUBLE_ACTION_BANNER_TRIGGERED = "on_double_action_banner_triggered";
    static constexpr const char* ON_BENEFIT_ACTION_BANNER_TRIGGERED = "on_benefit_action_banner_triggered";
    static constexpr const char* LABEL_STYLE = "theme_style_avatar_nick_name_label";
    static constexpr double AVATAR_SHARE = 0.6;
    static constexpr double NAME_COLUMN_SHARE = 0.1;
    static constexpr double BANNER_SLOT_SHARE = 0.73;
    static constexpr double BUTTON_GROUP_SHARE = 0.7;
    static constexpr double OFFER_WALL_BANNER_HEIGHT = 42;
    static constexpr double OFFER_BANNER_SHARE = 0.9;
    static constexpr int AMOUNT_DIGITS = 5;

    struct Environment {
        double stageHeight = 320;
        double sideInset = 0;
        const ui::IAssetManager* mainAssets = nullptr;
        const ui::IAssetManager* lobbyAssets = nullptr;
        const locale::ILocaleUtil* locale = nullptr;
        runtime::IRuntime* runtime = nullptr;
        motion::Juggler* juggler = nullptr;
        device::IClickFeedback* feedback = nullptr;
        // The run's amount formatter, which follows the language.
        format::NumberFormatterUtil* amounts = nullptr;
        // The run's formatter of the balances, which follows the language; none: the process's.
        format::NumberFormatter* numbers = nullptr;
    };

    TopLobbyView(double width, double height, Environment environment);
    ~TopLobbyView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<TopLobbyView>(); }

    // The avatar, once given (none in a run without a player).
    void setAvatar(std::unique_ptr<scene::Node> avatar);
    scene::Node* avatar() const { return avatar_; }
    double avatarSide() const;
    void setNickname(const std::string& text);
    void setPokerLevel(double level);
    void setLevelProgress(double progress, double required);
    void setChipsAmount(double amount);
    void setCoinsAmount(double amount);
    // Puts the message button into the button slot (its height is the slot's); none
    // leaves the slot empty. A second call replaces the first button.
    void createNotificationLayout(std::unique_ptr<scene::Node> button);
    double buttonSlotHeight() const;

    // Banners: each built at its first show and disposed at its removal.
    void showOfferWallBannerButton();
    void removeOfferWallBannerButton();
    void updateOfferWallBannerText(const std::string& caption, const std::string& info);
    void showDoubleActionBanner(bool expiring);
    void removeDoubleActionBanner();
    void updateDoubleActionBannerText(const std::string& caption, const std::string& info);
    void showBenefitActionBanner();
    void removeBenefitActionBanner();
    void updateBenefitActionBannerText(const std::string& caption);
    void updateBenefitActionTimeUTC(std::int64_t milliseconds);

    ui::Label& nicknameLabel() const { return *nickname_; }
    ui::Label& levelLabel() const { return *level_; }
    ui::ProgressBar& experienceBar() const { return *experience_; }
    theme::CurrencyContainer& chips() const { return *chips_; }
    theme::CurrencyContainer& coins() const { return *coins_; }
    scene::Container& bannerSlot() const { return *slot_; }
    scene::Container& buttonSlot() const { return *buttons_; }
    BannerManager& banners() const { return *manager_; }
    BannerButton* offerWallBanner() const { return offerWall_; }
    BannerButton* doubleActionBanner() const { return double_; }
    BannerButton* benefitActionBanner() const { return benefit_; }
    bool isDoubleActionExpiring() const { return doubleExpiring_; }

    // Ends the rotation first, then the content goes.
    void dispose();

private:
    void showAmount(theme::CurrencyContainer& box, double amount) const;
    BannerButton& makeBanner(BannerButton*& slot, BannerButton::Kind kind, double height, const char* event);
    void dropBanner(BannerButton*& banner);
    void feedback(bool market);

    Environment environment_;
    double width_, height_;
    scene::Node* avatar_ = nullptr;
    scene::Container* avatarBox_ = nullptr;
    ui::Label* nickname_ = nullptr;
    ui::Label* level_ = nullptr;
    ui::ProgressBar* experience_ = nullptr;
    theme::CurrencyContainer* chips_ = nullptr;
    theme::CurrencyContainer* coins_ = nullptr;
    scene::Container* slot_ = nullptr;
    scene::Container* buttons_ = nullptr;
    std::unique_ptr<BannerManager> manager_;
    BannerButton* offerWall_ = nullptr;
    BannerButton* double_ = nullptr;
    BannerButton* benefit_ = nullptr;
    bool doubleExpiring_ = false;
    double level_value_ = 0;
};

}  // namespace qx::lobby
