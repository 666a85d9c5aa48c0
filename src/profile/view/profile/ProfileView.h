#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BaseView.h"

namespace qx {
class UserBaseModel;
class UserFriendModel;
}  // namespace qx
namespace qx::theme {
class CurrencyContainer;
}
namespace qx::video {
class ExtendedAvatar;
}

namespace qx::profile {

struct ProfileServices;
class StatisticsView;

// The first page of the profile popup: the avatar and level, the status line, the
// action buttons, the balances and the statistics of one player.
class ProfileView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "profile.caption";
    // The buttons the mediator may ask for, in the order they stand.
    static constexpr const char* ALLOWED_BUTTON_UNLOCK_SOCIAL = "allowed_button_unlock_social";
    static constexpr const char* ALLOWED_BUTTON_GIFTS_SHOP = "allowed_button_gifts_shop";
    static constexpr const char* ALLOWED_BUTTON_MESSAGE = "allowed_button_message";
    static constexpr const char* ALLOWED_BUTTON_FRIEND_ADD_REMOVE = "allowed_button_friend_add_remove";
    static constexpr const char* ALLOWED_BUTTON_RESPECT = "allowed_button_respect";
    // The page's tap events (plain, not bubbling).
    static constexpr const char* ON_BUTTON_SOCIAL_TRIGGERED = "on_button_social_triggered";
    static constexpr const char* ON_BUTTON_SHOW_GIFTS_SHOP_TRIGGERED = "on_button_show_gifts_shop_triggered";
    static constexpr const char* ON_BUTTON_MESSAGE_TRIGGERED = "on_button_message_triggered";
    static constexpr const char* ON_BUTTON_FRIEND_ADD_TRIGGERED = "on_button_friend_add_triggered";
    static constexpr const char* ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED = "on_button_friend_to_table_triggered";
    static constexpr const char* ON_BUTTON_RESPECT_TRIGGERED = "on_button_respect_triggered";
    static constexpr const char* UNLOCK_STYLE = "theme_style_name_button_profile_view_unlock";
    static constexpr const char* FRIEND_ADD_STYLE = "theme_style_name_button_profile_view_friend_add";
    static constexpr const char* FRIEND_REMOVE_STYLE = "theme_style_name_button_profile_view_friend_remove";
    static constexpr double DIMMED = 0.5;
    static constexpr int BLIND_DIGITS = 4;
    static constexpr int BALANCE_DIGITS = 3;
    static constexpr double CONTENT_SHARE = 0.96;
    static constexpr double STATISTICS_ROW_SHP = 8.4;

    ProfileView(double width, double height, EventData data);
    ~ProfileView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ProfileView, BaseView>();
    }

    // Builds the content at the first call; the page shows nothing before.
    void setServices(std::shared_ptr<const ProfileServices> services);

    void initButtonLayerElements(const std::vector<std::string>& keys);
    void setUnlockSocialButton();
    // A type outside the table throws "Unsupported social type: ..." and changes nothing.
    void setSocialLinkButton(const std::string& socialType);
    void setButtonFriendStateAdd();
    void setButtonFriendStateRemove();
    void setButtonFriendAddRemoveEnabled();
    void setTransparencyButtonFriendAddRemove();
    void addButtonFriendToTable();
    void removeButtonFriendToTable();
    void setButtonFriendToTableEnabled();
    void setButtonFriendToTableDisabled();

    void setChipsAmount(double amount);
    void setCoinsAmount(double amount);
    void setAvailableRespects(double amount);
    void setMessagesAmount(double amount);

    void setOnlineStatus();
    void setOfflineStatus();
    void setNotFriendStatus();
    void setSitsBoard(const std::string& tableName, double minBlind);

    void setUserAvatar(const std::shared_ptr<UserBaseModel>& user);
    void setLevelProgress(double progress, double required);
    void updateVip(bool isVip, const std::string& endDate);
    void updatePopularity(double amount);
    void updateGamesPlayed(double count);
    void updateWinPercent(int percent);
    void updateBestCombo(const std::string& name);
    void updateMaxWin(double amount);

    void showAll();
    void clear() override;

    // What tests and the mediator read.
    video::ExtendedAvatar* avatar() const { return avatar_; }
    ui::Label* status() const { return status_; }
    ui::ProgressBar* levelBar() const { return levelBar_; }
    StatisticsView* statistics() const { return statistics_; }
    bool isContentShown() const { return contentShown_; }
    // The row's buttons in order, by their tap events.
    std::vector<std::string> buttonEvents() const;
    ui::Button* button(const std::string& event) const;
    // The balance cells in the row, in order (icon kind and text).
    std::vector<std::pair<std::string, std::string>> balances() const;

private:
    ui::Button& makeButton(const char* style, const char* event);
    void placeButtons();
    void setStatus(const std::string& text, const char* style);
    void putCell(theme::CurrencyContainer& cell, double amount);
    void placeCells();

    std::shared_ptr<const ProfileServices> services_;
    ui::ScrollContainer* scroller_ = nullptr;
    std::unique_ptr<ui::LayoutGroup> parkedContent_;
    ui::LayoutGroup* content_ = nullptr;
    bool contentShown_ = false;
    video::ExtendedAvatar* avatar_ = nullptr;
    ui::ProgressBar* levelBar_ = nullptr;
    ui::Label* status_ = nullptr;
    ui::LayoutGroup* buttonRow_ = nullptr;
    // Every button made, by its tap event; those off the row are kept in spare_.
    std::map<std::string, ui::Button*> made_;
    std::map<std::string, std::unique_ptr<ui::Button>> spare_;
    std::vector<std::string> rowEvents_;
    ui::LayoutGroup* balancesRow_ = nullptr;
    std::vector<theme::CurrencyContainer*> cells_;
    theme::CurrencyContainer *chips_ = nullptr, *coins_ = nullptr, *respects_ = nullptr, *messages_ = nullptr;
    StatisticsView* statistics_ = nullptr;
    double buttonSide_ = 0;
    double cellWidth_ = 0;
    double rightWidth_ = 0;
};

}  // namespace qx::profile
