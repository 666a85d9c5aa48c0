/*
 * Lays out and drives what both gift sending popups share: picture, price, duration, VIP label,
 * two visibility radios and the send button. Derived views put their message row where
 * messageRowAnchor says, and pass in the event type the button announces. onStart connects the
 * button and onStop disconnects it and clears the choices and picture, so a view can be opened
 * again. Mediators write through the setters and read the radios back with getSelectedVisibility.
 */
#include "rewards/view/gifts/SendGiftPopupBase.h"

#include <algorithm>

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/ViewEvents.h"

namespace qx::rewards {

namespace {

// A visibility radio: a tap on the one that is on turns it off, turning one on turns
// the other off.
class VisibilityRadio final : public ui::Radio {
public:
    // Not owned; the partner sits in the same popup.
    ui::ToggleButton* other = nullptr;

protected:
    void trigger() override {
        // Taken before the selection changes, because listeners to that change may end this radio;
        // Button::trigger is then skipped.
        const auto alive = lifetime();
        setSelected(!isSelected());
        if (isSelected() && other != nullptr) {
            other->setSelected(false);
        }
        if (!alive.expired()) {
            Button::trigger();
        }
    }
};

// NAN leaves a side unset, so the control keeps its own width unless both left and right are
// given.
std::shared_ptr<ui::AnchorLayoutData> anchored(double left, double right, double bottom,
                                               double hCentre = NAN) {
    auto a = std::make_shared<ui::AnchorLayoutData>();
    a->left = left;
    a->right = right;
    a->bottom = bottom;
    a->horizontalCenter = hCentre;
    return a;
}

}  // namespace

SendGiftPopupBase::SendGiftPopupBase(const theme::PopupEnvironment& environment, std::string actionEventType)
    : BasePopupView(environment), actionEventType_(std::move(actionEventType)) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    const double vp = viewPadding();
    const double row = environment.shp(ROW_SHP);
    const double gap = environment.shp(ROW_GAP_SHP);

    auto picture = std::make_unique<theme::ImageContainer>(*environment.assets);
    picture->setSize(mainPanelWidth() * 0.55, mainPanelHeight() * 0.6);
    auto pictureAnchor = std::make_shared<ui::AnchorLayoutData>();
    pictureAnchor->horizontalCenter = 0;
    // Negative, so the picture sits above the middle and leaves room for the rows below.
    pictureAnchor->verticalCenter = -environment.shp(PICTURE_RAISE_SHP);
    picture->setLayoutData(pictureAnchor);
    picture_ = &addChildToMain(std::move(picture));

    auto priv = std::make_unique<VisibilityRadio>();
    priv->setLabel(text("popups.sendGift.privateRadioLabel"));
    priv->setHeight(row);
    priv->setLayoutData(anchored(vp, NAN, vp));
    auto anon = std::make_unique<VisibilityRadio>();
    anon->setLabel(text("popups.sendGift.anonymousLabel"));
    anon->setHeight(row);
    anon->setLayoutData(anchored(NAN, NAN, vp, -environment.shp(4)));
    // The radios are linked while the unique_ptrs still hold them; after the moves below both
    // would give null.
    priv->other = anon.get();
    anon->other = priv.get();
    radioPrivate_ = &addChildToMain(std::move(priv));
    radioAnonymous_ = &addChildToMain(std::move(anon));

    auto button = std::make_unique<ui::Button>();
    button->setStyleName("theme_style_name_button_action_green");
    button->setLabel(text("popups.sendGift.sendGiftButtonLabelDefault"));
    button->setSize(environment.shp(BUTTON_WIDTH_SHP), row);
    button->setLayoutData(anchored(NAN, vp, vp));
    button_ = &addChildToMain(std::move(button));

    auto duration = std::make_unique<ui::Label>();
    duration->setStyleName("theme_style_name_label_middle_yellow");
    // Rows are counted from the bottom: the button and radios stand at vp, the message row one row
    // and one gap higher, this label another row and gap up. The price follows directly above it,
    // one row higher with no extra gap.
    duration->setLayoutData(anchored(NAN, vp, vp + 2 * row + 2 * gap));
    duration_ = &addChildToMain(std::move(duration));

    auto price = std::make_unique<theme::CurrencyContainer>(*environment.assets);
    price->setLabelStyleName("theme_style_name_label_giant_bold");
    price->setLayoutData(anchored(NAN, vp, vp + 3 * row + 2 * gap));
    price_ = &addChildToMain(std::move(price));
}

SendGiftPopupBase::~SendGiftPopupBase() = default;

std::shared_ptr<ui::AnchorLayoutData> SendGiftPopupBase::messageRowAnchor() const {
    const double vp = viewPadding();
    return anchored(vp, vp, vp + environment().shp(ROW_SHP) + environment().shp(ROW_GAP_SHP));
}

// The label is owned either by the panel or by spareVip_, and vipShown_ tells which. Repeating a
// call with the same value does nothing, and the image is built only the first time it is needed.
void SendGiftPopupBase::setVipLabel(bool isVip) {
    if (isVip && !vipShown_) {
        if (!spareVip_) {
            auto vip = std::make_unique<scene::Image>(environment().assets->getTexture("giftLabel2VIP"));
            // A texture without a size counts as VIP_BOX, which keeps the division below from
            // dividing by zero.
            const double tw = vip->width() > 0 ? vip->width() : VIP_BOX;
            const double th = vip->height() > 0 ? vip->height() : VIP_BOX;
            // The smaller ratio fits the whole image into the box and keeps its proportions. A
            // texture twice the box's width and exactly its height gets scale 0.5 and ends up one
            // box wide and half a box high; a smaller texture is enlarged.
            const double scale = std::min(VIP_BOX / tw, VIP_BOX / th);
            vip->setSize(tw * scale, th * scale);
            spareVip_ = std::move(vip);
        }
        vip_ = &addChildToMain(std::move(spareVip_));
        vip_->setPosition(mainPanelWidth() - vip_->width(), mainPanelHeight() * 0.05);
        vipShown_ = true;
    } else if (!isVip && vipShown_) {
        // The cast holds because vip_ is only ever set to the Image added above. Ownership returns
        // to spareVip_ for the next showing.
        spareVip_.reset(static_cast<scene::Image*>(removeChildFromMain(*vip_).release()));
        vip_ = nullptr;
        vipShown_ = false;
    }
}

// With no currency, or one other than chips and coins, the price is hidden and its last amount is
// left as it was.
void SendGiftPopupBase::setPrice(const std::shared_ptr<Currency>& currency) {
    if (currency && (currency->id == CurrencyType::CHIPS || currency->id == CurrencyType::COINS)) {
        price_->setVisible(true);
        price_->setCurrency(currency->id, currency->amount);
    } else {
        price_->setVisible(false);
    }
}

void SendGiftPopupBase::showPictureLoading() {
    picture_->showLoadingBar();
}

void SendGiftPopupBase::setImage(std::shared_ptr<scene::Texture> texture) {
    picture_->setTexture(std::move(texture));
}

const std::shared_ptr<scene::Texture>& SendGiftPopupBase::texture() const {
    return picture_->texture();
}

void SendGiftPopupBase::setSendStyle(const std::string& style) {
    button_->setStyleName(style);
}

void SendGiftPopupBase::showBuyButton() {
    button_->setStyleName("theme_style_name_button_action_red");
}

void SendGiftPopupBase::setButtonSendLabel(std::string label) {
    button_->setLabel(std::move(label));
}

void SendGiftPopupBase::setDisplayDuration(std::string value) {
    duration_->setText(std::move(value));
}

// Neither radio has to be on, and 0 stands for that case. A tap that turns one on turns the other
// off; were both on, private would win.
int SendGiftPopupBase::getSelectedVisibility() const {
    if (radioPrivate_->isSelected()) {
        return 1;
    }
    if (radioAnonymous_->isSelected()) {
        return 2;
    }
    return 0;
}

void SendGiftPopupBase::onStart() {
    BasePopupView::onStart();
    // A second onStart without an onStop between them must not connect again, or one tap would
    // announce the event twice.
    if (!listening_) {
        listening_ = true;
        buttonTap_ = button_->triggered().connect([this] { theme::announce(*this, actionEventType_); });
    }
}

// Undoes what an opening leaves behind, so the next one starts with no visibility chosen, no old
// picture and an amount of 0. Clearing listening_ lets onStart connect the button again.
void SendGiftPopupBase::onStop() {
    BasePopupView::onStop();
    buttonTap_.disconnect();
    listening_ = false;
    radioPrivate_->setSelected(false);
    radioAnonymous_->setSelected(false);
    picture_->clear();
    price_->setAmount(0);
}

}  // namespace qx::rewards
