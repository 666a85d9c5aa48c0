/*
 * Connects the lobby's top bar to the run's services. Taps reported by the view open the profile,
 * the market, the offer wall or the benefit popup, while the player's signals push nickname,
 * level, experience and balances into the view. Banners follow two sources: the offer wall's
 * availability, read at start, and the market's offers, read after the market has loaded and again
 * after a purchase. The two offer banners may carry a countdown that takes them down at the end
 * date. Work that finishes later checks a shared alive flag, which destroy and the destructor
 * clear, before touching the view.
 */
#include "lobby/view/top/TopLobbyViewMediator.h"

#include <algorithm>
#include <cmath>

#include "base/market/MarketOfferType.h"
#include "base/market/MarketProductModel.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "device/IClickFeedback.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/MarketOffers.h"
#include "lobby/service/OwnPlayer.h"
#include "lobby/view/LobbyFormatters.h"
#include "lobby/view/top/TopLobbyView.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "server/IServerClock.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/controls/CurrencyContainer.h"

namespace qx::lobby {

namespace {
constexpr const char* ON_PURCHASE_COMPLETE = "on_purchase_complete";
constexpr const char* ON_LANGUAGE_CHANGED = "on_language_changed";
constexpr const char* SHOW_NOTIFICATION_POPUP = "show_notification_popup";
}  // namespace

// Apart from the dispatcher, the services fetched here are treated as optional: a run without a
// server or a player leaves some of them null, so a new use needs its own null test or a caller
// that has made one.
TopLobbyViewMediator::TopLobbyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      locale_(injector.tryGetInstance<locale::ILocaleUtil>()),
      player_(serverService<IOwnPlayer>(injector)),
      profile_(injector.tryGetInstance<IProfilePopups>()),
      notifications_(injector.tryGetInstance<INotificationButton>()),
      market_(injector.tryGetInstance<table::IMarketView>()),
      offers_(serverService<IMarketOffers>(injector)),
      benefit_(injector.tryGetInstance<IPopupBenefit>()),
      clock_(injector.tryGetInstance<server::IServerClock>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      click_(injector.tryGetInstance<device::IClickFeedback>()),
      runtime_(injector.tryGetInstance<runtime::IRuntime>()),
      amounts_(formattersOf(injector).amounts) {}

// Writing false, and not just letting the pointer go, also reaches a callback that has already
// locked the flag.
TopLobbyViewMediator::~TopLobbyViewMediator() {
    *alive_ = false;
}

// Without a locale the key itself becomes the text, so a label is never fed from a null service.
std::string TopLobbyViewMediator::phrase(const std::string& key) const {
    return locale_ ? locale_->getPhrase(key) : key;
}

void TopLobbyViewMediator::initialize() {
    addViewListener(view(), TopLobbyView::ON_ICON_AVATAR_TOUCH, [this](events::Event&) {
        if (profile_) {
            profile_->showOwnProfile();
        }
    });
    addViewListener(view(), TopLobbyView::ON_BUTTON_MARKET_CHIPS_TRIGGERED,
                    [this](events::Event&) { openMarket("chips"); });
    addViewListener(view(), TopLobbyView::ON_BUTTON_MARKET_COINS_TRIGGERED,
                    [this](events::Event&) { openMarket("coins"); });
    addViewListener(view(), TopLobbyView::ON_OFFER_WALL_BANNER_TRIGGERED, [this](events::Event&) {
        // Both services are looked up at the tap, and the wall stays closed while a rewarded video
        // is on screen, so that the two do not overlap.
        const auto wall = offerWall();
        const auto video = serverService<device::IRewardedVideoAdsService>(injector());
        if (wall && !(video && video->isShowed())) {
            wall->showOfferWall();
        }
    });
    addViewListener(view(), TopLobbyView::ON_BENEFIT_ACTION_BANNER_TRIGGERED, [this](events::Event&) {
        if (offers_ && benefit_) {
            benefit_->showPopupBenefit(offers_->firstOffer(app::MarketOfferType::BENEFIT));
        }
    });
    addViewListener(view(), TopLobbyView::ON_DOUBLE_ACTION_BANNER_TRIGGERED, [this](events::Event&) {
        if (market_) {
            market_->show(table::IMarketView::CHIPS_PAGE);
        }
    });
    addContextListener(SHOW_NOTIFICATION_POPUP, [this](events::Event&) {
        if (notifications_) {
            notifications_->showNotificationPopup();
        }
    });
    // Repeats the setters whose text depends on the language. Nickname and experience bar are left
    // alone, and the offer wall's texts are skipped when its banner is not up.
    addContextListener(ON_LANGUAGE_CHANGED, [this](events::Event&) {
        showLevelText();
        // The balances do not wait for their next change to group in the new language.
        showBalances();
        setOfferWallTexts();
        setOfferTexts();
    });
    // The avatar is made to the side length the view reports, so the view must already have its
    // size here.
    if (player_) {
        view().setAvatar(player_->makeAvatar(view().avatarSide()));
    }
    showPlayer();
    startBanners();
    if (notifications_) {
        view().createNotificationLayout(
            notifications_->createNotificationEnterView(view().buttonSlotHeight()));
    }
    if (player_) {
        // The listener gets the id of the changed currency: 0 refreshes the chips, 3 the coins,
        // another id changes nothing. The connections are kept because these lambdas capture this
        // and must be cut in destroy.
        connections_.push_back(player_->addUpdateCurrencyListener([this](int id) {
            if (id == CHIPS) {
                view().setChipsAmount(player_->currencyAmount(CHIPS));
            } else if (id == COINS) {
                view().setCoinsAmount(player_->currencyAmount(COINS));
            }
        }));
        connections_.push_back(player_->onExperience([this] { showLevelProgress(); }));
        connections_.push_back(player_->onPokerLevel([this] { showLevelText(); }));
        connections_.push_back(player_->onNickname([this] { view().setNickname(player_->nickname()); }));
        // The signals report later changes, so the current values are pushed once by hand after
        // subscribing.
        showLevelProgress();
        showBalances();
    }
}

void TopLobbyViewMediator::showBalances() {
    if (player_) {
        view().setChipsAmount(player_->currencyAmount(CHIPS));
        view().setCoinsAmount(player_->currencyAmount(COINS));
    }
}

// The flag falls first, so a market load or a posted banner removal that arrives later returns
// without using the view. Timers and connections go next, since their callbacks also hold this.
void TopLobbyViewMediator::destroy() {
    *alive_ = false;
    stopTimer(specialTimer_);
    stopTimer(doubleTimer_);
    offerWallAvailable_.disconnect();
    for (auto& connection : connections_) {
        connection.disconnect();
    }
    connections_.clear();
}

void TopLobbyViewMediator::showPlayer() {
    if (!player_) {
        return;
    }
    view().setNickname(player_->nickname());
    showLevelText();
}

void TopLobbyViewMediator::showLevelText() {
    if (player_) {
        view().setPokerLevel(player_->pokerLevel());
    }
}

// Has no null test of its own: both uses sit behind the player_ check in initialize.
void TopLobbyViewMediator::showLevelProgress() {
    const LevelProgress progress = player_->levelProgress();
    view().setLevelProgress(progress.progress, progress.required);
}

// The tap is logged and felt even in a run where no market can be shown.
void TopLobbyViewMediator::openMarket(const std::string& page) {
    if (analytics_) {
        analytics_->logEventWith("open_market_top_lobby");
    }
    if (click_) {
        click_->vibroMarket();
    }
    if (market_) {
        market_->show(page);
    }
}

void TopLobbyViewMediator::startBanners() {
    const auto wall = offerWall();
    // Availability is tested once, at start: a wall that becomes available later gets no banner
    // from here. The signal is followed just to take the banner down.
    if (wall && wall->isAvailable()) {
        view().showOfferWallBannerButton();
        setOfferWallTexts();
        // The lambda holds a raw pointer, because a shared one stored in the service's own signal
        // would keep the service alive.
        offerWallAvailable_ = wall->availableChangeSignal().connect([this, service = wall.get()] {
            if (!service->isAvailable()) {
                offerWallAvailable_.disconnect();
                view().removeOfferWallBannerButton();
            }
        });
    }
    if (!offers_) {
        return;
    }
    // The load may end after this mediator is gone, so the continuation holds the flag weakly and
    // tests it before reading a member. followingPurchases_ keeps a second pass from adding the
    // purchase listener twice.
    offers_->initMarket().then([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto stillHere = alive.lock();
        if (!stillHere || !*stillHere || followingPurchases_) {
            return;
        }
        followingPurchases_ = true;
        addContextListener(ON_PURCHASE_COMPLETE, [this](events::Event&) { updateOfferBanners(); });
        updateOfferBanners();
    });
}

void TopLobbyViewMediator::setOfferWallTexts() {
    const auto wall = offerWall();
    if (!wall || !wall->isAvailable() || !view().offerWallBanner()) {
        return;
    }
    // Without a locale the info line falls back to the bare formatted amount, while the caption
    // falls back to its key.
    const std::string reward = amountText(amounts_, wall->rewardAmount());
    view().updateOfferWallBannerText(
        phrase("view.topLobby.banner.win.caption"),
        locale_ ? locale_->getPhrase("view.topLobby.banner.win.reward", reward) : reward);
}

void TopLobbyViewMediator::setOfferTexts() {
    view().updateBenefitActionBannerText(phrase("view.topLobby.banner.benefit.caption"));
    // The expiring state is read back from the view, so a language change can pick the right pair
    // of phrases without asking the market again.
    const bool expiring = view().isDoubleActionExpiring();
    view().updateDoubleActionBannerText(phrase(expiring ? "view.topLobby.banner.double.captionExpiring"
                                                        : "view.topLobby.banner.double.caption"),
                                        phrase(expiring ? "view.topLobby.banner.double.rewardExpiring"
                                                        : "view.topLobby.banner.double.reward"));
}

// Brings both offer banners in line with the market's current offers. It uses offers_ unchecked,
// which holds because it is first reached from startBanners, past the null test there.
void TopLobbyViewMediator::updateOfferBanners() {
    const auto hasEnd = [](const app::MarketProductModel& product) {
        const double end = product.endDateMilliseconds();
        // An end date of NaN or 0 means the offer has no end, so no countdown is started for it.
        return !std::isnan(end) && end != 0;
    };
    const auto special = offers_->firstOffer(app::MarketOfferType::BENEFIT);
    if (special && offers_->isActionAvailable(*special)) {
        view().showBenefitActionBanner();
        if (hasEnd(*special)) {
            startTimer(specialTimer_, special->endDateMilliseconds(), true);
        }
    } else {
        stopTimer(specialTimer_);
        view().removeBenefitActionBanner();
    }
    const auto doubles = offers_->offers(app::MarketOfferType::DOUBLE);
    if (!doubles.empty() && doubles.front() && offers_->isActionAvailable(*doubles.front())) {
        const bool expiring = hasEnd(*doubles.front());
        view().showDoubleActionBanner(expiring);
        if (expiring) {
            startTimer(doubleTimer_, doubles.front()->endDateMilliseconds(), false);
        }
    } else {
        stopTimer(doubleTimer_);
        view().removeDoubleActionBanner();
    }
    // Comes last because the texts depend on the expiring state handed to the view just above.
    setOfferTexts();
}

void TopLobbyViewMediator::stopTimer(std::unique_ptr<DateTimer>& timer) {
    if (timer) {
        timer->dispose();
        timer.reset();
    }
}

// Replaces the countdown in the given slot. Without a runtime or a server clock none is started,
// and the banner stays until a later update removes it. endDate is in milliseconds and is measured
// against the server's time, not the device's.
void TopLobbyViewMediator::startTimer(std::unique_ptr<DateTimer>& timer, double endDate, bool special) {
    if (!runtime_ || !clock_) {
        return;
    }
    stopTimer(timer);
    timer = std::make_unique<DateTimer>(*runtime_);
    timer->setCurrentDateTimeCallback([clock = clock_] { return clock->serverNow(); });
    timer->setEndDateTime(endDate);
    // The countdown ends itself from its own tick: its removal waits for the next turn.
    timer->addTimerUpdateListener([this, special, alive = std::weak_ptr<bool>(alive_)](DateTimer& t) {
        const double left = t.timeLeft();
        // The benefit banner shows its remaining time and ends at 1000 ms or less; the double
        // banner shows none and ends below 1000. With exactly 1000 left the first ends now and the
        // second waits for another tick.
        if (special && left > TIMER_END_MS) {
            view().updateBenefitActionTimeUTC(static_cast<std::int64_t>(left));
            return;
        }
        if (special || left < TIMER_END_MS) {
            // Stopped at once, so that no further tick posts a second removal before the first has
            // run.
            t.stop();
            // Destroying the timer here would destroy the listener that is still running. The
            // mediator may go before the posted call runs, hence the second look at the flag.
            runtime_->post([this, special, alive] {
                const auto here = alive.lock();
                if (!here || !*here) {
                    return;
                }
                if (special) {
                    stopTimer(specialTimer_);
                    view().removeBenefitActionBanner();
                } else {
                    stopTimer(doubleTimer_);
                    view().removeDoubleActionBanner();
                }
            });
        }
    });
    timer->start();
}

}  // namespace qx::lobby

namespace qx::lobby {

std::shared_ptr<device::IOfferWallAdsService> TopLobbyViewMediator::offerWall() {
    return serverService<device::IOfferWallAdsService>(injector());
}

}  // namespace qx::lobby
