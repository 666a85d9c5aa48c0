#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/view/top/TopLobbyView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// The top bar's logic: the player's values and their changes, the balances' and the
// avatar's taps, the message button and the banners with their two countdowns.
class TopLobbyViewMediator final : public inject::ViewMediator<TopLobbyView> {
public:
    static constexpr int CHIPS = 0;
    static constexpr int COINS = 3;
    static constexpr double TIMER_END_MS = 1000;

    explicit TopLobbyViewMediator(inject::Injector& injector);
    ~TopLobbyViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void showPlayer();
    void showLevelProgress();
    void showLevelText();
    void showBalances();
    void openMarket(const std::string& page);
    void startBanners();
    void setOfferWallTexts();
    void updateOfferBanners();
    void setOfferTexts();
    void stopTimer(std::unique_ptr<DateTimer>& timer);
    void startTimer(std::unique_ptr<DateTimer>& timer, double endDate, bool special);
    std::string phrase(const std::string& key) const;

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<IOwnPlayer> player_;
    std::shared_ptr<IProfilePopups> profile_;
    std::shared_ptr<INotificationButton> notifications_;
    std::shared_ptr<table::IMarketView> market_;
    std::shared_ptr<IMarketOffers> offers_;
    std::shared_ptr<IPopupBenefit> benefit_;
    std::shared_ptr<server::IServerClock> clock_;
    // Asked for at each use: the ads' services go with the run's ads.
    std::shared_ptr<device::IOfferWallAdsService> offerWall();
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<device::IClickFeedback> click_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::vector<sigc::connection> connections_;
    sigc::connection offerWallAvailable_;
    std::unique_ptr<DateTimer> specialTimer_;
    std::unique_ptr<DateTimer> doubleTimer_;
    bool followingPurchases_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    format::NumberFormatterUtil* amounts_ = nullptr;
};

}  // namespace qx::lobby
