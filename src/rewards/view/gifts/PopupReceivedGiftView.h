/*
 * Declares the popup for one received gift and the data it opens with. The mediator decides what
 * is shown: it reads ReceivedGiftData from the view, pushes in texts, message and picture, and
 * calls the show or hide method of each button. Button taps travel back as the two on_button
 * events, which the mediator subscribes to only when the matching button is shown.
 */
#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx::scene {
class Texture;
}
namespace qx::theme {
class ImageContainer;
}

namespace qx {
class UserBaseModel;
}  // namespace qx

namespace qx::rewards {

// {gift, userOwner} the received gift is opened with.
struct ReceivedGiftData {
    // When null the mediator fills in nothing and the popup can only be closed.
    std::shared_ptr<UserGiftItemModel> gift;
    // Compared with the application's user to decide whether the delete button appears and whether
    // a private sender may be named.
    std::shared_ptr<UserBaseModel> userOwner;
};

// One gift a user owns: who gave it (as far as its visibility tells), when, until when,
// its picture and message; buttons for the sender's profile and, for the owner, delete.
class PopupReceivedGiftView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_REMOVE_GIFT_TRIGGERED = "on_button_remove_gift_triggered";
    static constexpr const char* ON_BUTTON_PROFILE_TRIGGERED = "on_button_profile_triggered";
    static constexpr const char* MESSAGE_LOC = "popups.userProfilePopup.gifts.message";
    static constexpr double WIDTH_SHP = 97;
    static constexpr double HEIGHT_SHP = 80;
    static constexpr double BUTTON_SHP = 12;
    static constexpr double MESSAGE_SHP = 8;

    explicit PopupReceivedGiftView(const theme::PopupEnvironment& environment);
    ~PopupReceivedGiftView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupReceivedGiftView, BasePopupView, BasePopup>();
    }

    void showRemoveButton();
    void hideRemoveButton();
    void showProfileButton();
    void hideProfileButton();
    void setSenderText(const std::string& senderPrefix, const std::string& senderName);
    void setTillDateText(std::string text);
    void setCreationDateText(std::string text);
    void setMessageText(std::string text);
    void setTexture(std::shared_ptr<scene::Texture> texture);
    void showPictureLoading();
    const std::shared_ptr<scene::Texture>& texture() const;
    void visibleTextMessage();
    void invisibleTextMessage();
    void onStop() override;

    // The two button accessors hand out pointers that start as null, while the label accessors
    // dereference theirs, so the labels must be built before anyone asks for them.
    ui::Button* removeButton() const { return remove_; }
    ui::Button* profileButton() const { return profile_; }
    ui::Label& senderPrefixLabel() const { return *prefix_; }
    ui::Label& senderNameLabel() const { return *name_; }
    ui::Label& creationDateLabel() const { return *created_; }
    ui::Label& tillDateLabel() const { return *till_; }
    ui::TextInput& messageText() const { return *message_; }
    bool isMessageVisible() const;

private:
    void placeButtons();
    std::unique_ptr<ui::Button> makeButton(const char* style);

    // The raw pointers here own nothing; they refer to controls held elsewhere.
    ui::Label* prefix_ = nullptr;
    ui::Label* name_ = nullptr;
    ui::Label* created_ = nullptr;
    ui::Label* till_ = nullptr;
    theme::ImageContainer* picture_ = nullptr;
    ui::LayoutGroup* buttons_ = nullptr;
    ui::Button* profile_ = nullptr;
    // An owning slot for a profile button, beside the plain pointer in profile_.
    std::unique_ptr<ui::Button> spareProfile_;
    ui::Button* remove_ = nullptr;
    ui::Label* messageLabel_ = nullptr;
    ui::LayoutGroup* messageBox_ = nullptr;
    ui::TextInput* message_ = nullptr;
    sigc::connection profileTap_, removeTap_;
};

}  // namespace qx::rewards
