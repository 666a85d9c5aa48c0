/*
 * Declares the row that draws one friend in the list. It has two sides: setters through which the
 * data provider shows a friend's state, and named events through which the row reports taps. Being
 * an event dispatcher itself, it lets the provider listen without the row knowing who answers.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "users/records/UserContracts.h"

namespace qx {
class UserBaseModel;
}
namespace qx::theme {
class ButtonWithLabelGroup;
}
namespace qx::video {
class ExtendedAvatar;
}

namespace qx::profile {

struct ProfileServices;

// One friend: his avatar, his status on a strip and four buttons (message, gift,
// remove, join). Taps are announced as the row's events; the row's helper answers.
class FriendViewListItemRenderer final : public theme::CustomListItemRenderer,
                                         public events::EventDispatcher {
public:
    // Sizes both the button array and the table of button specifications, and divides the row's
    // width among the buttons.
    static constexpr int BUTTON_GROUPS_NUM = 4;
    // Event names shared with the data provider, which maps each of the five to a handler; an
    // event added here needs an entry there to have any effect.
    static constexpr const char* AVATAR_TRIGGERED = "avatar_triggered";
    static constexpr const char* SEND_PRIVATE_MESSAGE_TRIGGERED = "send_private_message_triggered";
    static constexpr const char* SEND_GIFT_TRIGGERED = "send_gift_triggered";
    static constexpr const char* ON_REMOVE_FRIEND_TRIGGERED = "on_remove_friend_triggered";
    static constexpr const char* JOIN_TO_FRIEND_TRIGGERED = "join_to_friend_triggered";
    static constexpr double AVATAR_SHP = 15;
    // Transparency of a button whose action is currently refused; 1 is the normal look.
    static constexpr double DIMMED = 0.5;
    // Digits passed to the number formatter for the two blinds in the status text.
    static constexpr int TABLE_DIGITS = 4;

    FriendViewListItemRenderer(std::shared_ptr<const ProfileServices> services, double width, double height);
    ~FriendViewListItemRenderer() override;

    // A null user is ignored and the avatar shown before stays.
    void setAvatarModel(const std::shared_ptr<UserBaseModel>& user);
    void setNotFriendStatus();
    void setOnlineStatus();
    void setOfflineStatus();
    void setBoardInfo(const UserTableModel& tableModel);
    void enabledSkinCancelFriendshipButton();
    void disabledSkinCancelFriendshipButton();
    void enabledSkinJoinToButton();
    void disabledSkinJoinToButton();
    void clear();

    video::ExtendedAvatar& avatar() const { return *avatar_; }
    ui::Label& status() const { return *status_; }
    // The indexes follow the order of the button table in the source file.
    theme::ButtonWithLabelGroup& messageGroup() const { return *buttons_[0]; }
    theme::ButtonWithLabelGroup& giftGroup() const { return *buttons_[1]; }
    theme::ButtonWithLabelGroup& removeGroup() const { return *buttons_[2]; }
    theme::ButtonWithLabelGroup& joinGroup() const { return *buttons_[3]; }

private:
    void setStatus(const std::string& text, const char* style);
    void raise(const char* type);

    // Shared with the provider; the setters fetch their phrases and number formats from it after
    // construction.
    std::shared_ptr<const ProfileServices> services_;
    // These pointers are set in the constructor and refer to children the row owns, so the
    // accessors dereference them without a check.
    video::ExtendedAvatar* avatar_ = nullptr;
    ui::Label* status_ = nullptr;
    theme::ButtonWithLabelGroup* buttons_[BUTTON_GROUPS_NUM] = {};
};

}  // namespace qx::profile
