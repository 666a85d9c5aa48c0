/*
 * Builds one friends row and turns taps into events. The constructor lays out the avatar, the
 * status strip and four equal buttons, and connects each tap to raise(), which dispatches a named
 * event from the row. Nothing here decides what a tap does: the data provider listens to those
 * events and calls the setters to show the friend's state. The setters change looks and text and
 * keep no friend of their own.
 */
#include "profile/view/friends/FriendViewListItemRenderer.h"

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "profile/service/ProfileServices.h"
#include "theme/controls/ButtonWithLabelGroup.h"
#include "users/profile/UserBaseModel.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::profile {

namespace {
constexpr double kRowInset = 4;
constexpr const char* kRowStatusStyle = "theme_style_name_label_semilarge";
constexpr const char* kRowOfflineStyle = "theme_style_name_label_semilarge_centered_red";

struct RowButtonSpec {
    const char* style;
    const char* key;
    const char* event;
};
// The order is a contract with the accessors in the header: index 0 is message, 1 gift, 2 remove
// and 3 join. Reordering the entries would make removeGroup() and joinGroup() dim the wrong
// buttons.
constexpr RowButtonSpec kRowButtons[FriendViewListItemRenderer::BUTTON_GROUPS_NUM] = {
    {"theme_style_name_button_profile_view_message", "popups.userProfilePopup.friends.messageLabel",
     FriendViewListItemRenderer::SEND_PRIVATE_MESSAGE_TRIGGERED},
    {"theme_style_name_button_profile_view_giftshop", "popups.userProfilePopup.friends.giftsLabel",
     FriendViewListItemRenderer::SEND_GIFT_TRIGGERED},
    {"theme_style_name_button_profile_view_friend_remove", "popups.userProfilePopup.friends.deleteLabel",
     FriendViewListItemRenderer::ON_REMOVE_FRIEND_TRIGGERED},
    {"theme_style_name_button_profile_view_friend_to_table", "popups.userProfilePopup.friends.joinLabel",
     FriendViewListItemRenderer::JOIN_TO_FRIEND_TRIGGERED},
};
}  // namespace

FriendViewListItemRenderer::FriendViewListItemRenderer(std::shared_ptr<const ProfileServices> services,
                                                       double width, double height)
    : services_(std::move(services)) {
    setSize(width, height);
    // The constructor parameter has been moved from by now, so the body must read the member.
    const ProfileServices& s = *services_;
    setBackgroundSkin(s.assets->getScale9Image("marketPopup_offerBackground"));

    const double side = s.avatars.shp(AVATAR_SHP);
    auto avatar = std::make_unique<video::ExtendedAvatar>(s.avatars, side, side);
    avatar->setPosition(kRowInset, (height - avatar->fullHeight()) / 2);
    // addChild() takes the ownership; the returned reference is kept as a plain pointer for later
    // updates.
    avatar_ = &addChild(std::move(avatar));
    avatar_->touched().connect([this](scene::TouchEvent& e) {
        // Reacts to the end of a touch, so one tap raises a single event and not one for each
        // phase.
        if (e.touch().phase == scene::TouchPhase::Ended) {
            raise(AVATAR_TRIGGERED);
        }
    });

    // Worked example for a row of 400 by 80 with an avatar side of 48: left is 48 + 12 = 60 and
    // right is 396, so the strip is 336 wide and 80 / 4 = 20 high.
    const double left = side + 3 * kRowInset;
    const double right = width - kRowInset;
    const double stripHeight = height / 4;
    auto strip = s.assets->getScale3LayoutGroup("popupTopView_labelGainBg");
    strip->setPosition(left, kRowInset);
    strip->setSize(right - left, stripHeight);
    addChild(std::move(strip));
    auto status = std::make_unique<ui::Label>();
    status->setStyleName("theme_style_name_label_middle");
    status->setPosition(left + kRowInset, kRowInset + stripHeight / 2 - 6);
    status->setWidth(right - left - 2 * kRowInset);
    status_ = &addChild(std::move(status));

    // Continuing the 400 by 80 example: each button is 336 / 4 = 84 wide, starts at y = 8 + 20 =
    // 28 and is 80 - 28 - 4 = 48 high, which leaves one inset below it.
    const double buttonWidth = (right - left) / BUTTON_GROUPS_NUM;
    const double buttonTop = 2 * kRowInset + stripHeight;
    for (int i = 0; i < BUTTON_GROUPS_NUM; ++i) {
        const RowButtonSpec& spec = kRowButtons[i];
        auto group = std::make_unique<theme::ButtonWithLabelGroup>(
            buttonWidth, height - buttonTop - kRowInset, spec.style, s.phrase(spec.key));
        group->setPosition(left + buttonWidth * i, buttonTop);
        // The event name is captured by value, because spec is a reference that ends with the loop
        // pass while the handler lives on.
        group->triggered().connect([this, event = spec.event] { raise(event); });
        buttons_[i] = &addChild(std::move(group));
    }
}

FriendViewListItemRenderer::~FriendViewListItemRenderer() {
    // The provider lets go of this row's listeners while they still exist.
    if (provider() != nullptr) {
        provider()->dispose();
    }
}

void FriendViewListItemRenderer::setAvatarModel(const std::shared_ptr<UserBaseModel>& user) {
    // A null user leaves the avatar as it is; emptying it is the job of clear().
    if (user) {
        avatar_->updateUser(user);
    }
}

void FriendViewListItemRenderer::setNotFriendStatus() {
    setStatus(services_->phrase("popups.userProfilePopup.friends.notFriend"), kRowStatusStyle);
}

void FriendViewListItemRenderer::setOnlineStatus() {
    setStatus(services_->phrase("popups.userProfilePopup.friends.online"), kRowStatusStyle);
}

void FriendViewListItemRenderer::setOfflineStatus() {
    setStatus(services_->phrase("popups.userProfilePopup.friends.offline"), kRowOfflineStyle);
}

void FriendViewListItemRenderer::setBoardInfo(const UserTableModel& tableModel) {
    auto& numbers = *services_->numbers;
    const double blind = tableModel.minBlind;
    // The second number is computed as twice the smaller blind and not read from the table: a
    // minBlind of 50 passes 50 and 100 to the formatter.
    setStatus(tableModel.tableName + " (" + numbers.formatNumberString(blind, TABLE_DIGITS) + "/" +
                  numbers.formatNumberString(2 * blind, TABLE_DIGITS) + ")",
              kRowStatusStyle);
}

void FriendViewListItemRenderer::enabledSkinCancelFriendshipButton() {
    removeGroup().setTransparency(1);
}

// Changes the look and nothing else. The button still raises its event, so the provider must check
// the friend itself and explain a refusal with a prompt.
void FriendViewListItemRenderer::disabledSkinCancelFriendshipButton() {
    removeGroup().setTransparency(DIMMED);
}

void FriendViewListItemRenderer::enabledSkinJoinToButton() {
    joinGroup().setTransparency(1);
}

void FriendViewListItemRenderer::disabledSkinJoinToButton() {
    joinGroup().setTransparency(DIMMED);
}

// Empties the status and the avatar before the row shows another friend. The button looks stay as
// they were; the provider sets them again on each bind.
void FriendViewListItemRenderer::clear() {
    status_->setText("");
    avatar_->disposeUser();
    avatar_->clear();
}

void FriendViewListItemRenderer::setStatus(const std::string& text, const char* style) {
    // The style is set on every change, since otherwise a friend who comes back online would keep
    // the offline look.
    status_->setStyleName(style);
    status_->setText(text);
}

void FriendViewListItemRenderer::raise(const char* type) {
    // The event lives on this stack frame, so a listener must not keep a reference to it after
    // returning.
    events::Event e{std::string(type)};
    dispatchEvent(e);
}

}  // namespace qx::profile
