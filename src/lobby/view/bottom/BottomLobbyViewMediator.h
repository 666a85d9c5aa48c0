#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/view/bottom/BottomLobbyView.h"
#include "platform/inject/Mediator.h"

namespace qx::format {
class NumberFormatterUtil;
}

namespace qx::lobby {

// The bar's logic: the rewarded video's button and pause, the market on the page of
// the first special offer's currency, the top ratings and the settings.
class BottomLobbyViewMediator final : public inject::ViewMediator<BottomLobbyView> {
public:
    static constexpr int COINS = 3;
    static constexpr int REWARD_DIGITS = 6;

    explicit BottomLobbyViewMediator(inject::Injector& injector);
    ~BottomLobbyViewMediator() override;
    void initialize() override;
    void destroy() override;

    // "mm:ss" of a span, as the time of day in UTC.
    static std::string minutesAndSeconds(double milliseconds);

private:
    void initRewardedVideo();
    void updateVideoAdsTimeLeft();
    void startPause();
    void unfollowProduct();
    void openMarket();

    std::shared_ptr<locale::ILocaleUtil> locale_;
    // The ads' services are asked for at each use: they go with the run's ads (a
    // reconnect makes them anew), which a lobby must not keep.
    std::shared_ptr<device::IRewardedVideoAdsService> rewarded();
    std::shared_ptr<IRewardedVideos> videos();
    std::shared_ptr<table::IMarketView> market_;
    std::shared_ptr<IMarketOffers> offers_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::vector<sigc::connection> product_;
    format::NumberFormatterUtil* amounts_ = nullptr;
};

}  // namespace qx::lobby
