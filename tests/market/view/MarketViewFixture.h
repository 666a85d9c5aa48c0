/*
 * Builds a complete, working market screen and gives the tests a few steps to drive it. The
 * constructor goes from the ground up: themed world, keys and layer first, then texts, services,
 * popups and screen, and last the mediators that watch the stage. Two runtimes are involved, one
 * behind the world's toolkit and one behind the services, and validate() moves both. A test
 * usually sets balances, shows a page, loads the catalogue with initMarket(), then taps or
 * dispatches and validates before it reads the views.
 */
#pragma once

// The market screen on a themed stage: the real market, VIP and currency services over
// the mock store and a fake broker client, the screen's mediators observing the stage.

#include <gtest/gtest.h>

#include "Gallery.h"
#include "core/format/NumberFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "market/MarketFeature.h"
#include "market/MarketFixture.h"
#include "market/model/MarketEvent.h"
#include "market/view/MarketViewServices.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/marketScreen/MarketViews.h"
#include "platform/inject/MediatorMap.h"
#include "support/Golden.h"
#include "theme/common/ThemeFixture.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::market::test {

inline nlohmann::json goods(const std::string& offerId, int currency, double amount, int actionType = 0,
                            double price = 1) {
    // The counter lives as long as the program, so ids stay unique across tests but depend on
    // which tests ran before. Expectations should use the offer id instead.
    static int next = 0;
    return {{"id", ++next},         {"offerId", offerId}, {"actionType", actionType},
            {"currency", currency}, {"amount", amount},   {"price", price}};
}

// A special (2) or double (1) offer of the sale list.
inline nlohmann::json sale(const std::string& offerId, int currency, double total, int actionType = 2,
                           double price = 1) {
    // Counting starts at 901, apart from the ids of ordinary goods. The amount travels as
    // totalAmount here, unlike in goods().
    static int next = 900;
    return {{"id", ++next},         {"offerId", offerId},   {"actionType", actionType},
            {"currency", currency}, {"totalAmount", total}, {"price", price}};
}

// Not a test class itself, so it can be a base next to ::testing::Test or a member built with a
// chosen scale.
class MarketViewFixture : public MarketFixture {
public:
    static constexpr const char* kGoldenDir = "tests/market/view/golden";

    // The mock store and the market service come from their member initialisers, so they already
    // exist when this body runs.
    explicit MarketViewFixture(int scale = 1) : world(makeWorld(scale)) {
        world->sets.loadMarket();
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        // The stage owns the container; layer only points at it. The screen and the popups are
        // both drawn into it.
        layer = &world->stage.addChild(std::make_unique<theme::ViewContainer>());
        // Texts by tag, with {0} and {1} as places for values and ## between lines. With 3 and
        // 5000 the VIP bonuses read "Open 3 profiles", "Daily bonus 5000" and "VIP badge".
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.market.chips.caption", "Chips"},
                 {"popups.market.coins.caption", "Coins"},
                 {"popups.market.vip.caption", "VIP"},
                 {"popups.market.exchange.caption", "Exchange"},
                 {"popups.market.hit", "Hit"},
                 {"popups.market.doubleBenefit.caption", "Double"},
                 {"popups.market.benefit.caption", "Special offer"},
                 {"popups.market.benefit.vipBonus", "+{0} VIP days"},
                 {"popups.market.offerWall.caption", "Offers"},
                 {"popups.market.offerWall.info", "Earn chips"},
                 {"popups.market.rewardVideoAd.info", "Watch"},
                 {"popups.vip.vipBonuses", "Open {0} profiles##Daily bonus {1}##VIP badge"},
                 {"popups.vip.days", "{0} days"},
                 {"popups.market.exchange.exchangeButton", "Exchange"},
                 {"popups.market.buyButtonLabel", "Buy"},
                 {"popups.market.exchange.noBalance", "Not enough coins"},
                 {"popups.market.exchange.noBalanceChips", "Not enough chips"},
                 {"common.appMarket.initMarketError", "The store is not available"},
                 {"popups.superBenefit.caption", "Special offer"},
                 {"popups.superBenefit.timerHead", "Ends in"},
                 {"popups.benefitOfferWall.caption", "Free chips"},
                 {"popups.benefitOfferWall.text1", "Complete offers from our partners and earn"},
                 {"popups.benefitOfferWall.text2", "{0} chips"},
                 {"popups.benefitOfferWall.buttonGet", "Get"},
                 {"popups.vipSuperBenefit.caption", "VIP offer"},
                 {"popups.vipSuperBenefit.timerHead", "Ends in"},
                 {"popups.vipSuperBenefit.descriptionHead", "{0} days of VIP"},
                 {"common.days", "{0} d."}}) {
            texts->setStringByTag(key, text);
        }
        // The mapping is made for the interface, hence the cast from the type the fixture holds.
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        currencies = makeCurrencies();
        // As the fixture owns the runtime, the shared pointer gets a deleter that does nothing.
        vip = std::make_shared<VIPService>(VIPService::Services{
            std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}), pokerUser, me(), currencies, prompts,
            texts, notices, [this] { return clock->getServerDateTime(); }, log});
        auto s = std::make_shared<MarketViewServices>();
        s->bus = bus;
        s->me = me();
        s->keys = keys.get();
        s->runtime = &runtime;
        s->market = market;
        s->vip = vip;
        s->currencies = currencies;
        s->analytics = analytics;
        s->prompts = prompts;
        s->playServicesCheck = [] { return 0; };
        // One fixed colour in place of a random one, so that the golden pictures come out the same
        // on every run.
        s->randomColor = [] { return 0xFFFFFFu; };
        // The context takes the address of the world's texture sets, so the world has to outlive
        // every view made from it.
        s->context = MarketViewContext{&world->sets.main(), &world->sets.market(), texts,
                                       &format::NumberFormatter::shared()};
        s->log = log;
        theme::PopupEnvironment environment;
        // Keys, assets and locale are passed as plain pointers. Their owners must stay alive until
        // the popups are gone.
        environment.keys = keys.get();
        environment.assets = &world->sets.main();
        environment.locale = texts.get();
        environment.stageHeight = world->stage.stageHeight();
        popups = std::make_shared<theme::PopupManager>(environment);
        popups->setRoot(layer);
        s->popups = popups;
        services = s;
        injector.map<MarketViewServices>().toValue(s);
        MarketScreen::Services screenServices;
        // The layer is looked up when the screen asks for it, not when the screen is made.
        screenServices.layer = [this] { return layer; };
        screenServices.make = [s] { return makeMarketView(s->context); };
        screen = std::make_shared<MarketScreen>(std::move(screenServices));
        injector.map<MarketScreen>().toValue(screen);
        mediators = std::make_unique<inject::MediatorMap>(injector, world->runtime);
        // The mappings come before observe(), so that a view joining the stage later finds its
        // mediator already mapped.
        mapFeatureMediators(*mediators);
        mediators->observe(world->stage);
    }
    // Takes things down in the reverse direction: popups and screen leave while the mediators
    // still observe, so these see their views go. Only then does observing stop, and the layer is
    // removed last because both had drawn into it.
    ~MarketViewFixture() {
        popups->closeAll(true);
        popups->clearPool();
        screen->close();
        mediators->stopObserving();
        screen.reset();
        // The injector was given the screen as well, so its mapping has to go along with the
        // fixture's own pointer.
        injector.unmap<MarketScreen>();
        world->stage.removeChild(*layer);
    }

    // Static because it runs in the constructor's initialiser list. The GUI application must exist
    // before the world is made, and the controls are initialised before anything is put on the
    // stage.
    static std::unique_ptr<themegallery::ThemeWorld> makeWorld(int scale) {
        theme::testing::ensureGuiApplication();
        auto made = std::make_unique<themegallery::ThemeWorld>(scale, false);
        made->initializeControls();
        return made;
    }

    // The catalogue the server lists, the store prices it; the chain settles.
    void initMarket(nlohmann::json main, nlohmann::json saleList = nlohmann::json::array()) {
        // The answers have to follow the service's own order: the goods list first, then the sale
        // list, with time between them for the next request to be made. With no second argument
        // the sale list is empty.
        market->initMarket();
        advance(1000);
        answer("getAllGoods", {{"goods", main}});
        advance(10);
        answer("getSaleGoodsNew", {{"goods", saleList}});
        advance(2000);
        validate();
    }
    void validate() {
        // One pass is not enough, as a layout can start a timer or a mediator that changes the
        // layout again. Three rounds move the world by 48 ms and the services by 3 ms, and a last
        // pass lays out whatever the final round changed.
        for (int i = 0; i < 3; ++i) {
            world->toolkit->validateNow();
            world->runtime.advance(16);
            runtime.advance(1);
        }
        world->toolkit->validateNow();
    }
    // Touches the middle of the node and lifts at the same point. The node must already be laid
    // out, because its size decides where the touch lands.
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
    }
    // Goes through the bus event and not through the screen, and carries no page data.
    void openPage(const std::string& page) {
        MarketEvent event(MarketEvent::MARKET_PAGE_OPEN, page);
        bus->dispatchEvent(event);
        validate();
    }
    // Only valid while the market is shown: before show() and after closing there is no view to
    // refer to.
    MarketView& view() const { return *screen->view(); }
    template <class Page>
    Page& page() const {
        // The cast checks that the page now open is of the type the test asks for, so call it only
        // after the switch has been validated.
        auto* current = dynamic_cast<Page*>(view().currentView());
        EXPECT_NE(current, nullptr);
        return *current;
    }
    void setBalances(double chips, double coins, double messages = 0) {
        // Currency 0 is chips, 3 is coins and 5 is messages.
        MarketFixture::setBalances({{0, chips}, {3, coins}, {5, messages}});
    }

    // Members are destroyed from the last to the first, so the world, declared first among them,
    // outlives everything here that points into it.
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    theme::ViewContainer* layer = nullptr;
    // Must stay above market, whose initialiser uses it.
    std::shared_ptr<MockBillingManager> mock = makeMock();
    std::shared_ptr<MarketService> market = std::make_shared<MarketService>(marketServices(mock));
    std::shared_ptr<CurrencyService> currencies;
    std::shared_ptr<VIPService> vip;
    std::shared_ptr<MarketViewServices> services;
    std::shared_ptr<MarketScreen> screen;
    std::shared_ptr<theme::PopupManager> popups;
    std::unique_ptr<inject::MediatorMap> mediators;
};

}  // namespace qx::market::test
