/*
 * Supplies the test stand for the lobby's top bar. One TopBarNeighbours object is registered with
 * the injector under seven interfaces, so a field that a test sets on it is seen through each of
 * them. The offer wall and the rewarded video are separate fakes, but they write to the same log,
 * which lets a test compare the order of calls across services. Moving the runtime moves the
 * server clock too, because serverNow() adds the runtime's elapsed milliseconds to a base. The
 * number formatters are shared objects, so their locales are saved, set to English and put back
 * when the world goes.
 */
#pragma once

// The lobby world with the top bar's neighbours: the player, the market's offers on a
// server clock the test moves, the offer wall and the rewarded video, the profile and
// the message button. Every call goes into the lobby world's log.

#include "LobbyWorld.h"
#include "base/market/MarketOfferType.h"
#include "base/market/MarketProductModel.h"
#include "core/format/NumberFormatter.h"
#include "core/format/NumberFormatterUtil.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "lobby/service/MarketOffers.h"
#include "lobby/service/OwnPlayer.h"
#include "lobby/view/top/TopLobbyView.h"
#include "platform/async/Promise.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "server/IServerClock.h"
#include "theme/controls/CurrencyContainer.h"

namespace qx::lobby::test {

// Its only effect is the log entry of showOfferWall(); isShowed() stays false even after a show.
class FakeOfferWall final : public device::OfferWallAdsServiceBase {
public:
    // The log is held by reference and must outlive this object. product_ is not declared here but
    // comes from the base, so a product is in place before init() is called.
    explicit FakeOfferWall(std::vector<std::string>& calls) : calls_(calls) {
        product_ = std::make_unique<device::OfferWallProduct>(app::Currency(0, 25000));
    }
    async::Promise<void> init(std::unique_ptr<device::OfferWallProduct>) override {
        return async::Deferred<void>::synchronous().promise();
    }
    void dispose() override {}
    async::Promise<void> showOfferWall(const std::optional<std::string>&) override {
        calls_.push_back("showOfferWall");
        // The deferred is resolved before its promise is handed out, so the caller gets one that
        // is already settled and needs no extra turn of the frame loop.
        auto done = async::Deferred<void>::synchronous();
        done.resolve();
        return done.promise();
    }
    void setLogger(logging::LoggerPtr) override {}
    bool isShowed() const override { return false; }

private:
    std::vector<std::string>& calls_;
};

// The rewarded video's service with the state a test sets; the product announces
// its changes as the real one does.
class FakeRewardedVideo final : public device::IRewardedVideoAdsService {
public:
    // Owned here and public: a test changes the product directly, and the getters below read it at
    // each call.
    std::unique_ptr<device::AdsMarketProduct> product =
        std::make_unique<device::AdsMarketProduct>(app::Currency(0, 1000), 0);
    bool showed = false;
    bool supported = true;
    // startTimer() cuts the delay to a whole number for the log: 12.9 gives "startTimer 12".
    double views = 0, delay = 0, lastView = 0;
    bool lastTimeLeft = true;
    std::optional<std::string> sdk;
    // While this is null nothing is logged; TopBarWorld points it at the common log in its
    // constructor.
    std::vector<std::string>* calls = nullptr;
    sigc::signal<void()> init_;

    // Starts in the state where a video can be offered; a test that wants the other case switches
    // a flag off.
    FakeRewardedVideo() {
        product->setIsAvailable(true);
        product->setIsEnabled(true);
    }
    // The product passed in is dropped and the one made above stays, so pointers taken from
    // adsMarketProduct() before init() still hold afterwards.
    void init(std::unique_ptr<device::AdsMarketProduct>) override {}
    void dispose() override {}
    // Throws straight from the call, not through a rejected promise, so a test in which the bar
    // itself loads a video stops there. showVideo() guards the showing in the same way.
    async::Promise<void> loadVideo() override { throw std::logic_error("the view step loads"); }
    async::Promise<device::RewardItem> showVideo() override { throw std::logic_error("the view step shows"); }
    // No countdown runs here: the two timer calls are only recorded, and the time left changes
    // when the test changes the product.
    void startTimer() override { log("startTimer " + std::to_string(int(delay))); }
    void stopTimer() override { log("stopTimer"); }
    void setLogger(logging::LoggerPtr) override {}
    void setSdksFactory(device::RewardedVideoSdksFactory) override {}
    double showAdDelaySeconds() const override { return delay; }
    void setShowAdDelaySeconds(double seconds) override { delay = seconds; }
    bool isSupported() const override { return supported; }
    bool isShowed() const override { return showed; }
    // Availability and enabling have no copy in this class. They live in the product, so a change
    // through the service and one made on the product directly cannot drift apart.
    bool isAvailable() const override { return product->isAvailable(); }
    void setIsAvailable(bool value) override { product->setIsAvailable(value); }
    bool isEnabled() const override { return product->isEnabled(); }
    void setIsEnabled(bool value) override { product->setIsEnabled(value); }
    std::int32_t rewardAmount() const override {
        return static_cast<std::int32_t>(product->currency().amount());
    }
    double rewardTimeLeft() const override { return product->timeLeftMilliseconds(); }
    double lastAdsViewDateTime() const override { return lastView; }
    void setLastAdsViewDateTime(double ms) override { lastView = ms; }
    double adsViews() const override { return views; }
    void setAdsViews(double value) override { views = value; }
    // The pointer does not pass ownership; it is good as long as this fake and its product live.
    device::AdsMarketProduct* adsMarketProduct() const override { return product.get(); }
    bool loadVideoAfterAdsView() const override { return false; }
    void setLoadVideoAfterAdsView(bool) override {}
    bool isLastAdsTimeLeft() const override { return lastTimeLeft; }
    sigc::signal<void()>& initSignal() override { return init_; }
    const std::optional<std::string>& currentSdkID() const override { return sdk; }
    void setCurrentSdkID(std::optional<std::string> id) override { sdk = std::move(id); }

private:
    void log(const std::string& what) {
        if (calls) {
            calls->push_back(what);
        }
    }
};

// One object plays several roles, so the bar's parts share one state: the offers that firstOffer()
// returns are judged by isActionAvailable() against the clock this same object provides.
class TopBarNeighbours final : public FakeOwnPlayer,
                               public IProfilePopups,
                               public INotificationButton,
                               public IMarketOffers,
                               public IPopupBenefit,
                               public IRewardedVideos,
                               public server::IServerClock {
public:
    // A player some way into the game, with coins.
    explicit TopBarNeighbours(std::vector<std::string>& log) : FakeOwnPlayer(&log), calls(log) {
        // The base class received the address of the same vector that calls refers to, so its
        // entries and the ones made here come out in one sequence.
        nick = "Ace";
        level = 7;
        progress = {30, 120};
        balances = {{0, 15000}, {3, 40}};
    }
    std::vector<std::string>& calls;
    // The server clock runs with the frame loop from this base.
    double base = 1'000'000;
    // Null until TopBarWorld sets it; until then serverNow() stands still at the base.
    const runtime::IRuntime* runtime = nullptr;
    std::vector<Product> products;
    // One deferred serves each initMarket() call, so the market stays pending until the test
    // resolves or rejects it, and asking again does not start anew.
    async::Deferred<void> market = async::Deferred<void>::synchronous();

    void showOwnProfile() override { calls.push_back("PopupUserProfile own"); }
    std::unique_ptr<scene::Node> createNotificationEnterView(double height) override {
        calls.push_back("NotificationEnterView " + std::to_string(int(height)));
        return std::make_unique<scene::Quad>(height, height, scene::Color::rgb(0x2B6CB0));
    }
    void showNotificationPopup() override { calls.push_back("PopupNotificationView"); }

    async::Promise<void> initMarket() override {
        calls.push_back("initMarket");
        return market.promise();
    }
    // The order of add() decides: of two offers of one type the earlier is returned, and null when
    // there is none.
    Product firstOffer(app::MarketOfferType type) const override {
        for (const auto& p : products) {
            if (p->type() == type) {
                return p;
            }
        }
        return nullptr;
    }
    std::vector<Product> offers(app::MarketOfferType type) const override {
        std::vector<Product> out;
        for (const auto& p : products) {
            if (p->type() == type) {
                out.push_back(p);
            }
        }
        return out;
    }
    // NaN and 0 both mean that the offer has no end. Otherwise the end must lie strictly ahead: at
    // a server time of 1,000,000 an end of 1,000,001 is available, an end of 1,000,000 is not.
    bool isActionAvailable(const app::MarketProductModel& product) const override {
        const double end = product.endDateMilliseconds();
        return std::isnan(end) || end == 0 || end > serverNow();
    }
    // A null product is allowed and logged as "PopupBenefitView none", so a test can tell a popup
    // without an offer from one with an id.
    void showPopupBenefit(const Product& product) override {
        calls.push_back("PopupBenefitView " +
                        (product ? std::to_string(product->id()) : std::string("none")));
    }
    void watchRewardedVideo() override { calls.push_back("watchRewardedVideo"); }
    device::RewardedVideoSettings settings() const override { return {}; }
    double serverNow() const override {
        return base + (runtime ? static_cast<double>(runtime->millisecondsSinceStart()) : 0);
    }

    // The end date is on the scale of serverNow(): an offer added with serverNow() + 5000 is over
    // once the clock has moved 5000 ms. The returned pointer is the stored product, so later
    // changes to it show in firstOffer() and offers().
    Product add(int id, app::MarketOfferType type, double endDate) {
        auto product = std::make_shared<app::MarketProductModel>();
        product->setId(id);
        product->setType(type);
        product->setEndDateMilliseconds(endDate);
        products.push_back(product);
        return product;
    }
};

struct TopBarWorld : LobbyWorld {
    // The base LobbyWorld is built before these members, so its log exists when the fakes take a
    // reference to it.
    std::shared_ptr<TopBarNeighbours> top = std::make_shared<TopBarNeighbours>(fakes->calls);
    std::shared_ptr<FakeOfferWall> offerWall = std::make_shared<FakeOfferWall>(fakes->calls);
    std::shared_ptr<FakeRewardedVideo> rewarded = std::make_shared<FakeRewardedVideo>();

    // Both former locales are read by member initializers, which run before the constructor body
    // changes them. Reading them in the body after setLocale() would save "en" and lose the real
    // value.
    std::string formerLocale = format::NumberFormatterUtil::shared().localeId();
    std::string formerAmounts = format::NumberFormatter::shared().localeId();

    explicit TopBarWorld(int scale = 1) : LobbyWorld(scale) {
        // The amounts are grouped as in English.
        format::NumberFormatterUtil::shared().setLocale("en");
        format::NumberFormatter::shared().setLocaleID("en");
        // From here the server clock follows the world's runtime.
        top->runtime = &w.world->runtime;
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"view.topLobby.level", "Level {0}"},
                 {"view.topLobby.banner.win.caption", "Win [chips]"},
                 {"view.topLobby.banner.win.reward", "up to [{0}]"},
                 {"view.topLobby.banner.double.caption", "[Double] chips"},
                 {"view.topLobby.banner.double.reward", "on every pack"},
                 {"view.topLobby.banner.double.captionExpiring", "[Double] chips"},
                 {"view.topLobby.banner.double.rewardExpiring", "for a short time"},
                 {"view.topLobby.banner.benefit.caption", "Special [offer]"},
                 {"view.bottomLobby.market", "Market"},
                 {"view.bottomLobby.tops", "Tops"},
                 {"view.bottomLobby.settings", "Settings"}}) {
            // The texts are set before a test creates its lobby, so views find them when they are
            // built.
            texts->setStringByTag(key, text);
        }
        // The own player is remapped where the rest are mapped, so top takes the place of the
        // mapping already there.
        injector.remap<IOwnPlayer>().toValue(top);
        injector.map<IProfilePopups>().toValue(top);
        injector.map<INotificationButton>().toValue(top);
        injector.map<IMarketOffers>().toValue(top);
        injector.map<IPopupBenefit>().toValue(top);
        injector.map<IRewardedVideos>().toValue(top);
        rewarded->calls = &fakes->calls;
        injector.map<server::IServerClock>().toValue(top);
        injector.map<device::IOfferWallAdsService>().toValue(offerWall);
        injector.map<device::IRewardedVideoAdsService>().toValue(rewarded);
    }

    ~TopBarWorld() {
        // Without this the English grouping would leak into tests that run later in the same
        // process.
        format::NumberFormatterUtil::shared().setLocale(formerLocale);
        format::NumberFormatter::shared().setLocaleID(formerAmounts);
    }

    // Dereferences without a check: the lobby passed in must already have its top view.
    TopLobbyView& bar(LobbyView& lobby) { return *lobby.topLobbyView(); }
    // The frame loop, and with it the server clock.
    void advance(std::int64_t ms) {
        // The whole span is handed over in one call and the layout is validated once, after it, so
        // sizes and texts are current when the test reads them.
        w.world->runtime.advance(ms);
        w.world->toolkit->validateNow();
    }
};

}  // namespace qx::lobby::test
