#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"
#include "users/rewards/GiftItemModel.h"

namespace qx::scene {
class Image;
class Texture;
}  // namespace qx::scene
namespace qx::theme {
class CurrencyContainer;
class ImageContainer;
}  // namespace qx::theme

namespace qx {
class UserBaseModel;
}  // namespace qx

namespace qx::rewards {

// {gift, user} a send popup is opened with (no user: to the table).
struct SendGiftPopupData {
    std::shared_ptr<const GiftItemModel> gift;
    std::shared_ptr<UserBaseModel> user;
};

// What the two send popups share: the gift's big picture, price, VIP mark and display
// time, the two visibility radios (at most one on; a tap on the one that is on turns it
// off) and the action button; between the radios and the picture each puts its message
// control. The button's tap announces actionEventType().
class SendGiftPopupBase : public theme::BasePopupView {
public:
    static constexpr double WIDTH_SHP = 90;
    static constexpr double HEIGHT_SHP = 85;
    static constexpr double ROW_SHP = 8;
    static constexpr double ROW_GAP_SHP = 1;
    static constexpr double BUTTON_WIDTH_SHP = 30;
    static constexpr double PICTURE_RAISE_SHP = 12;
    static constexpr double VIP_BOX = 40;

    SendGiftPopupBase(const theme::PopupEnvironment& environment, std::string actionEventType);
    ~SendGiftPopupBase() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<SendGiftPopupBase, BasePopupView, BasePopup>();
    }

    void setVipLabel(bool isVip);
    void setPrice(const std::shared_ptr<Currency>& currency);
    void showPictureLoading();
    void setImage(std::shared_ptr<scene::Texture> texture);
    const std::shared_ptr<scene::Texture>& texture() const;
    void showBuyButton();
    void setButtonSendLabel(std::string label);
    void setDisplayDuration(std::string value);
    // 0 with no radio on, else the code of the one that is on (1 private, 2 anonymous).
    int getSelectedVisibility() const;
    void onStart() override;
    void onStop() override;

    ui::Button& sendButton() const { return *button_; }
    ui::ToggleButton& radioPrivate() const { return *radioPrivate_; }
    ui::ToggleButton& radioAnonymous() const { return *radioAnonymous_; }
    theme::CurrencyContainer& priceWidget() const { return *price_; }
    ui::Label& durationLabel() const { return *duration_; }
    theme::ImageContainer& picture() const { return *picture_; }
    bool isVipShown() const { return vipShown_; }

protected:
    // The style of the button when the gift can be sent.
    void setSendStyle(const std::string& style);
    // The anchor of the message row, above the radios.
    std::shared_ptr<ui::AnchorLayoutData> messageRowAnchor() const;

private:
    std::string actionEventType_;
    ui::ToggleButton* radioPrivate_ = nullptr;
    ui::ToggleButton* radioAnonymous_ = nullptr;
    ui::Button* button_ = nullptr;
    theme::ImageContainer* picture_ = nullptr;
    theme::CurrencyContainer* price_ = nullptr;
    ui::Label* duration_ = nullptr;
    scene::Image* vip_ = nullptr;
    std::unique_ptr<scene::Image> spareVip_;
    sigc::connection buttonTap_;
    bool vipShown_ = false;
    bool listening_ = false;
};

}  // namespace qx::rewards
