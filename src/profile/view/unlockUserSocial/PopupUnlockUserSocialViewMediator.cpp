/*
 * Runs the offer to open another player's social profile. initialize gives the view its services,
 * listens for the close and unlock events, loads the avatar, and picks the text and the button
 * from two tests: whether the opening is free and whether the coins suffice. Currency updates
 * repeat only the choice of button. onUnlock makes the same tests again, then either shows the
 * market or unlocks and closes.
 */
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialViewMediator.h"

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
constexpr int kUnlockCoinsId = 3;
}  // namespace

PopupUnlockUserSocialViewMediator::PopupUnlockUserSocialViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupUnlockUserSocialView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

bool PopupUnlockUserSocialViewMediator::isFree() const {
    // Both must hold: a VIP without an available opening is shown the price like anyone else.
    return services_->me->isVIP() && services_->me->availableProfileOpen();
}

bool PopupUnlockUserSocialViewMediator::isAffordable() const {
    // A balance equal to the price is enough.
    return services_->me->getCurrencyAmountById(kUnlockCoinsId) >=
           market::CurrencyService::UNLOCK_SOCIAL_PRICE;
}

void PopupUnlockUserSocialViewMediator::initialize() {
    // Must come before loadAvatar, which does nothing until this call has built the avatar.
    view().setServices(services_);
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupUnlockUserSocialView::ON_BUTTON_UNLOCK_TRIGGERED, [this](events::Event&) {
        // Closing frees nothing here, but the tap's own button must finish first.
        setTimeout(0, [this] { onUnlock(); });
    });
    view().setTitle(services_->phrase("popups.unlockUserSocial.caption"));
    const auto* data = view().data().get<UnlockUserSocialData>();
    user_ = data ? data->user : nullptr;
    if (user_) {
        if (user_->profile().isAvatarModelReady()) {
            view().loadAvatar(user_);
        } else {
            // The listener is added before the request, so an answer that comes at once is not
            // missed.
            addViewListener(*user_, UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT,
                            [this](events::Event&) { view().loadAvatar(user_); });
            user_->getAvatarModel();
        }
    }
    updateButton();
    if (isFree()) {
        view().showUnlockFree();
    } else {
        view().showUnlockPrice(market::CurrencyService::UNLOCK_SOCIAL_PRICE);
    }
    // A changed balance swaps the button only; the text and the price stay as chosen above.
    track(services_->me->addUpdateCurrencyListener(
        [this](const std::shared_ptr<Currency>&) { updateButton(); }));
}

void PopupUnlockUserSocialViewMediator::destroy() {
    user_.reset();
}

void PopupUnlockUserSocialViewMediator::updateButton() {
    if (isAffordable() || isFree()) {
        view().showUnlockButton();
    } else {
        view().showBuyButton();
    }
}

void PopupUnlockUserSocialViewMediator::onUnlock() {
    if (!(isAffordable() || isFree())) {
        // The popup stays open on this path, so a later currency update can still turn the buy
        // button into the unlock button.
        if (services_->outside) {
            services_->outside->showMarket("coins", std::nullopt);
        }
        return;
    }
    // The copies keep both objects alive through the calls below, whatever happens to the members
    // meanwhile; destroy, for one, resets user_.
    const auto services = services_;
    const auto user = user_;
    if (user) {
        user->unlockSocial();
    }
    services->popups->closePopup(&view());
}

}  // namespace qx::profile
