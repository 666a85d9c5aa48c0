/*
 * Connects the lobby's bottom bar to the services behind it. initialize wires the view's button
 * events and two context events, then initRewardedVideo decides whether the rewarded-video button
 * is there, fills it and follows the ads product's signals. The connections to those signals sit
 * in product_; they are cut before each new subscription and again in destroy and the destructor.
 * The market, offers, analytics and popups are held from construction and tested for null before
 * use.
 */
#include "lobby/view/bottom/BottomLobbyViewMediator.h"

#include <cmath>
#include <cstdio>

#include "base/market/MarketOfferType.h"
#include "base/market/MarketProductModel.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/MarketOffers.h"
#include "lobby/view/LobbyFormatters.h"
#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/TextRenderer.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/top/PopupTopView.h"

namespace qx::lobby {

BottomLobbyViewMediator::BottomLobbyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      locale_(injector.tryGetInstance<locale::ILocaleUtil>()),
      market_(injector.tryGetInstance<table::IMarketView>()),
      offers_(serverService<IMarketOffers>(injector)),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      amounts_(formattersOf(injector).amounts) {}

BottomLobbyViewMediator::~BottomLobbyViewMediator() {
    // The slots capture this, so none may outlive the mediator. After destroy the list is already
    // empty and this does nothing.
    unfollowProduct();
}

// Negative spans count as zero and a part of a second is dropped: 61500 ms gives 61 s and "01:01".
// Minutes wrap at the hour, so 3600000 ms gives "00:00".
std::string BottomLobbyViewMediator::minutesAndSeconds(double milliseconds) {
    const auto seconds = static_cast<long long>(std::floor(std::max(0.0, milliseconds) / 1000));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (seconds / 60) % 60, seconds % 60);
    return text;
}

void BottomLobbyViewMediator::initialize() {
    // The listeners copy this lambda, since the local one ends with initialize; the copy holds
    // nothing but this.
    const auto log = [this](const char* event) {
        if (analytics_) {
            analytics_->logEventWith(event);
        }
    };
    addViewListener(view(), BottomLobbyView::BUTTON_REWARDED_TRIGGERED, [this, log](events::Event&) {
        log("open_rewarded_video_lobby");
        if (const auto step = videos()) {
            step->watchRewardedVideo();
        }
    });
    addViewListener(view(), BottomLobbyView::BUTTON_MARKET_TRIGGERED,
                    [this](events::Event&) { openMarket(); });
    addViewListener(view(), BottomLobbyView::BUTTON_TOP_TRIGGERED, [this, log](events::Event&) {
        log("show_top");
        if (popups_) {
            popups_->showPopup(theme::PopupClass::of<PopupTopView>());
        }
    });
    addViewListener(view(), BottomLobbyView::BUTTON_SETTINGS_TRIGGERED, [this](events::Event&) {
        if (popups_) {
            popups_->showPopup(theme::PopupClass::of<PopupSettingsView>());
        }
    });
    addContextListener("on_language_changed", [this](events::Event&) { view().updateLabels(); });
    // The service is made anew after a reconnect.
    addContextListener("reconnect_complete", [this](events::Event&) { initRewardedVideo(); });
    // The context event above covers later reconnects only, so the first setup is done here.
    initRewardedVideo();
}

void BottomLobbyViewMediator::destroy() {
    unfollowProduct();
}

void BottomLobbyViewMediator::unfollowProduct() {
    for (auto& connection : product_) {
        connection.disconnect();
    }
    product_.clear();
}

void BottomLobbyViewMediator::initRewardedVideo() {
    // Cut first, so a rerun after a reconnect neither keeps slots on the former product nor
    // doubles them, and the early return below leaves nothing followed.
    unfollowProduct();
    const auto service = rewarded();
    if (!service || !service->isSupported() || !service->isAvailable()) {
        view().removeRewardedButton();
        return;
    }
    view().addRewardedButton();
    view().setButtonRewardedVideoIsEnabled(service->isEnabled());
    updateVideoAdsTimeLeft();
    if (auto* product = service->adsMarketProduct()) {
        product_.push_back(product->timeLeftChangeSignal().connect([this] { updateVideoAdsTimeLeft(); }));
        product_.push_back(product->enabledChangeSignal().connect(
            [this, product] { view().setButtonRewardedVideoIsEnabled(product->isEnabled()); }));
        product_.push_back(product->availableChangeSignal().connect([this, product] {
            // Only the turn to unavailable is handled. It also ends the following, so this
            // mediator brings the button back only through initRewardedVideo.
            if (!product->isAvailable()) {
                if (const auto current = rewarded()) {
                    current->stopTimer();
                }
                view().removeRewardedButton();
                unfollowProduct();
            }
        }));
    }
    startPause();
}

void BottomLobbyViewMediator::updateVideoAdsTimeLeft() {
    const auto service = rewarded();
    if (!service) {
        return;
    }
    const double left = service->rewardTimeLeft();
    // Below one second the countdown would read "00:00", so the reward is shown instead: 999 ms
    // gives the amount with the chips picture, 1000 ms gives "00:01" without it.
    if (left < 1000) {
        view().setRewardedVideoButtonText("+" + amountText(amounts_, service->rewardAmount(), REWARD_DIGITS));
        view().setRewardedVideoButtonIsShowChipsIcon(true);
    } else {
        view().setRewardedVideoButtonText(minutesAndSeconds(left));
        view().setRewardedVideoButtonIsShowChipsIcon(false);
    }
}

void BottomLobbyViewMediator::startPause() {
    const auto service = rewarded();
    const auto step = videos();
    // Without the videos step, default settings apply. The delay depends on the views so far and
    // is set before the timer may start.
    const device::RewardedVideoSettings settings = step ? step->settings() : device::RewardedVideoSettings{};
    service->setShowAdDelaySeconds(device::rewardedVideoPauseSeconds(service->adsViews(), settings));
    if (!service->isLastAdsTimeLeft()) {
        service->startTimer();
    }
}

void BottomLobbyViewMediator::openMarket() {
    if (analytics_) {
        analytics_->logEventWith("open_market_bottom_lobby");
    }
    // The coins page needs a BENEFIT offer whose currency id is 3 (COINS). No offers service, no
    // such offer or another currency all lead to the chips page.
    const auto benefit = offers_ ? offers_->firstOffer(app::MarketOfferType::BENEFIT) : nullptr;
    const bool coins = benefit && benefit->currency().id() == COINS;
    if (market_) {
        market_->show(coins ? "coins" : table::IMarketView::CHIPS_PAGE);
    }
}

}  // namespace qx::lobby

namespace qx::lobby {

// A fresh lookup at each call; the returned shared_ptr keeps the service alive while the caller
// holds it.
std::shared_ptr<device::IRewardedVideoAdsService> BottomLobbyViewMediator::rewarded() {
    return serverService<device::IRewardedVideoAdsService>(injector());
}

std::shared_ptr<IRewardedVideos> BottomLobbyViewMediator::videos() {
    return serverService<IRewardedVideos>(injector());
}

}  // namespace qx::lobby
