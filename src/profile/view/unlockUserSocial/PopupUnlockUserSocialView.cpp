/*
 * Builds the popup that offers to open a player's social profile, and leaves every decision to its
 * mediator. The constructor lays out a column with an info row and a button; setServices later
 * puts the avatar on top, since that needs the services. The price control starts outside the
 * tree, moves into the info row when a price is shown and is taken back in onStop. A tap on the
 * button is only passed on as an event.
 */
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"

#include "core/locale/ILocaleUtil.h"
#include "market/service/CurrencyService.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::profile {

namespace {
constexpr double kUnlockGapShp = 3;
constexpr double kUnlockButtonShare = 0.45;
constexpr double kUnlockIconShare = 0.8;
constexpr const char* kUnlockLabelStyle = "theme_style_name_label_semilarge";
}  // namespace

PopupUnlockUserSocialView::PopupUnlockUserSocialView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    auto column = theme::makePopupColumn(environment.shp(kUnlockGapShp));
    column->setLayoutData(centerLayoutData());
    column_ = &addChildToMain(std::move(column));

    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(environment.shp(1));
    rowLayout->setVerticalAlign(ui::VerticalAlign::Middle);
    auto row = std::make_unique<ui::LayoutGroup>();
    row->setLayout(rowLayout);
    row->setHeight(environment.shp(INFO_ROW_SHP));
    infoRow_ = &column_->addChild(std::move(row));
    auto info = std::make_unique<ui::Label>();
    info->setStyleName(kUnlockLabelStyle);
    info_ = &infoRow_->addChild(std::move(info));

    const double side = environment.shp(INFO_ROW_SHP) * kUnlockIconShare;
    // Owned by price_ and not yet a child of the row, so a popup that offers a free opening has no
    // price in it.
    price_ = std::make_unique<theme::CurrencyContainer>(*environment.assets,
                                                        theme::CurrencyContainer::COINS_ICON, side);
    price_->setLabelStyleName(kUnlockLabelStyle);

    auto button = std::make_unique<theme::ExtendedButton>();
    button->setStyleName("theme_style_name_button_action");
    button->setWidth(mainPanelWidth() * kUnlockButtonShare);
    button_ = &column_->addChild(std::move(button));
}

PopupUnlockUserSocialView::~PopupUnlockUserSocialView() = default;

void PopupUnlockUserSocialView::setServices(std::shared_ptr<const ProfileServices> services) {
    // The avatar is built once: a second call keeps the first services and adds nothing.
    if (services_) {
        return;
    }
    services_ = std::move(services);
    const double side = environment().shp(AVATAR_SHP);
    auto avatar = std::make_unique<video::ExtendedAvatar>(services_->avatars, side, side);
    // Index 0 places the avatar above the info row and the button, which the constructor has
    // already added.
    avatar_ = &column_->addChildAt(std::move(avatar), 0);
}

std::string PopupUnlockUserSocialView::phrase(const char* key) const {
    // Without a locale the key itself becomes the text.
    return environment().locale ? environment().locale->getPhrase(key) : std::string(key);
}

void PopupUnlockUserSocialView::showUnlockPrice(double price) {
    info_->setText(phrase("popups.unlockUserSocial.warning"));
    price_->setAmount(price);
    if (!shownPrice_) {
        // Ownership passes from price_ to the row; shownPrice_ keeps the plain pointer that onStop
        // needs to get the control back.
        shownPrice_ = &infoRow_->addChild(std::move(price_));
    }
}

// Changes the text only and does not touch the price control.
void PopupUnlockUserSocialView::showUnlockFree() {
    info_->setText(phrase("popups.unlockUserSocial.vipWarning"));
}

void PopupUnlockUserSocialView::showUnlockButton() {
    button_->setStyleName("theme_style_name_button_action");
    button_->setLabel(phrase("popups.unlockUserSocial.unlockButtonLabel"));
}

void PopupUnlockUserSocialView::showBuyButton() {
    button_->setStyleName("theme_style_name_button_action_red");
    button_->setLabel(phrase("popups.unlockUserSocial.buyButtonLabel"));
}

void PopupUnlockUserSocialView::loadAvatar(const std::shared_ptr<UserBaseModel>& user) {
    // Does nothing for a null user or before setServices has built the avatar.
    if (avatar_ && user) {
        avatar_->updateUser(user);
    }
}

bool PopupUnlockUserSocialView::isPriceShown() const {
    return shownPrice_ != nullptr;
}

void PopupUnlockUserSocialView::onStart() {
    BasePopupView::onStart();
    // The handler captures this, so the connection lasts only from onStart to onStop.
    tap_ = button_->triggered().connect([this] {
        events::Event e{ON_BUTTON_UNLOCK_TRIGGERED};
        dispatchEvent(e);
    });
}

void PopupUnlockUserSocialView::onStop() {
    BasePopupView::onStop();
    if (avatar_) {
        avatar_->disposeUser();
        avatar_->clear();
    }
    if (shownPrice_) {
        // removeChild gives the control back as its base type; the cast holds because shownPrice_
        // was added as a CurrencyContainer. With price_ owning it again, the next showUnlockPrice
        // can put it back into the row.
        price_.reset(static_cast<theme::CurrencyContainer*>(infoRow_->removeChild(*shownPrice_).release()));
        shownPrice_ = nullptr;
    }
    tap_.disconnect();
}

}  // namespace qx::profile
