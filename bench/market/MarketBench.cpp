// The market's figures. Targets: the chips page with a ticking special-offer countdown
// drawn into 1280 x 720 under 4 ms a frame; initMarket of 300 goods (the server's two
// lists answered at once, the mock store pricing them) under 2 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <nlohmann/json.hpp>

#include "Gallery.h"
#include "core/events/QXEventDispatcher.h"
#include "core/format/NumberFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/NullLogger.h"
#include "market/MarketFeature.h"
#include "market/service/MarketService.h"
#include "market/service/billing/MockBillingManager.h"
#include "market/view/MarketViewServices.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/marketScreen/MarketViews.h"
#include "market/view/products/ProductsView.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Renderer.h"
#include "server/FakeProviderClient.h"
#include "server/providers/BillingProvider.h"
#include "theme/popups/ViewContainer.h"

namespace {

using namespace qx;

// The statics make repeated calls harmless: the library may enter a benchmark function several
// times while it settles the iteration count, yet one application is made. QGuiApplication keeps
// using argc and argv after its constructor returns, so they need static storage as well.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "market_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Goods alternate by index: even ones are chips in currency 0, odd ones coins in currency 3. With
// firstId 1, i = 1 gives id 2, offerId "coins1", amount 2000 and price 1.99.
nlohmann::json goodsList(int count, int firstId) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back({{"id", firstId + i},
                        {"offerId", (i % 2 ? "coins" : "chips") + std::to_string(i)},
                        {"actionType", 0},
                        {"currency", i % 2 ? 3 : 0},
                        {"amount", 1000.0 * (i + 1)},
                        {"price", 0.99 + i}});
    }
    return list;
}

// Answers every request at once with the list its method asks for. The replies are
// written out beforehand: the server's encoding is not the client's time.
class AnsweringClient final : public server::IProviderClient {
public:
    // Borrowed, not owned. send dereferences it without a check, so Market's constructor sets it
    // before any request can go out.
    server::Provider* provider = nullptr;
    std::string main, sale = R"({"goods":[]})";
    void send(const std::shared_ptr<server::IRequest>& request) override {
        // A request without headers gets an empty method name and is therefore answered with the
        // sale list, like every method other than getAllGoods.
        const std::string method = request->headers() ? request->headers()->getText("method_name") : "";
        // The reply is delivered inside send, so the provider handles it before send has returned
        // to the caller. No network or timer delay enters the figure.
        provider->onMessage(server::testing::replyTo(*request), method == "getAllGoods" ? main : sale,
                            std::nullopt);
    }
    void subscribe(const std::shared_ptr<server::ISubscribe>&) override {}
    void unSubscribe(const std::shared_ptr<server::IUnSubscribe>&) override {}
    void close() override {}
    bool isConnected() const override { return true; }
    server::SendHeaders sendHeaders() const override { return {}; }
};

// A market service on its own manual clock, wired to AnsweringClient. The provider and the mock
// store work on runtime, and the factory hands out a pointer to client, so both members are
// declared ahead of service and outlive its release here. Lambdas capture this, so a Market has to
// stay at one address: it is used as a local or through a unique_ptr, never moved.
struct Market {
    runtime::ManualRuntime runtime{1000};
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<server::BillingProvider> provider = std::make_shared<server::BillingProvider>(runtime);
    AnsweringClient client;
    std::shared_ptr<market::MarketService> service;
    // The server's time in milliseconds, read through serverNow. It does not follow runtime:
    // whoever wants the two in step has to move both.
    double now = 1'700'000'000'000.0;

    explicit Market(nlohmann::json main, nlohmann::json sale = nlohmann::json::array()) {
        client.provider = provider.get();
        client.main = nlohmann::json{{"goods", std::move(main)}}.dump();
        client.sale = nlohmann::json{{"goods", std::move(sale)}}.dump();
        provider->setProviderClientFactory([this] { return &client; });
        // With both delays at zero the mock store adds no simulated waiting to initMarket.
        market::MockBillingManager::Settings instant;
        instant.init_delay_seconds = 0;
        instant.get_products_delay_seconds = 0;
        market::MarketService::Services s;
        // The empty deleter lets a shared_ptr point at a member: runtime belongs to this struct
        // and must not be deleted when the last pointer goes.
        s.runtime = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
        s.billing = std::make_shared<market::MockBillingManager>(
            runtime, nullptr, [](double v) { return "$" + std::to_string(v); }, instant);
        s.provider = provider;
        s.bus = bus;
        s.socialNetType = [] { return std::string("GUEST"); };
        s.serverNow = [this] { return now; };
        s.applicationId = "com.qx.poker";
        s.packageName = "air.com.qx.poker";
        s.adsOff = [] {};
        s.loggerFor = [](std::type_index) { return logging::NullLogger::shared(); };
        service = std::make_shared<market::MarketService>(std::move(s));
    }
    // Nothing else moves the manual clock, so the loop steps it by one until the result settles,
    // whether it succeeds or fails. A result that stayed pending would keep the loop running
    // forever.
    void init() {
        auto ready = service->initMarket();
        while (ready.isPending()) {
            runtime.advance(1);
        }
    }
};

void BM_InitMarket300Goods(benchmark::State& state) {
    // Built once and copied into each Market, so all iterations load the same 300 goods.
    const nlohmann::json goods = goodsList(300, 1);
    for (auto _ : state) {
        state.PauseTiming();
        // A new Market per iteration makes each initMarket start from an unloaded service. Its
        // construction, which also writes the reply texts, happens while the timer is paused.
        auto market = std::make_unique<Market>(goods);
        state.ResumeTiming();
        market->init();
        benchmark::DoNotOptimize(market->service->products().productsCount());
        // The harness's own teardown is not the figure either.
        state.PauseTiming();
        market.reset();
        state.ResumeTiming();
    }
}

// The chips page at scale set 3 with six packs and a special offer counting down.
void BM_ChipsPageCountdownFrame(benchmark::State& state) {
    // Comes before ThemeWorld because Qt's fonts and other GUI resources need a living application
    // object.
    ensureApplication();
    themegallery::ThemeWorld world(3, false);
    world.initializeControls();
    world.sets.loadMarket();
    world.stage.setViewport(1280, 720);
    // The offer ends 5,400,000 ms after the starting value of now, which is 90 minutes. At one
    // second per frame that is 5,400 frames of countdown.
    nlohmann::json special = {{"id", 900},
                              {"offerId", "benefitchips"},
                              {"actionType", 2},
                              {"currency", 0},
                              {"totalAmount", 900'000},
                              {"price", 4.99},
                              {"endDateMilliseconds", 1'700'000'000'000.0 + 5'400'000}};
    // Of the 12 goods the six with an even index are chips, which gives the page its six packs.
    // The other six are coins.
    Market market(goodsList(12, 1), nlohmann::json::array({special}));

    inject::Injector injector;
    injector.map<events::IEventDispatcher>().toValue(
        std::static_pointer_cast<events::IEventDispatcher>(market.bus));
    injector.map<runtime::IRuntime>().toValue(
        std::shared_ptr<runtime::IRuntime>(&market.runtime, [](auto*) {}));
    // Two clocks are in play: the key dispatcher and the mediator map use the theme world's
    // runtime, the market's views and service use market.runtime. The code below advances only the
    // latter.
    PriorityKeyDownEventDispatcher keys(&world.runtime);
    auto texts = std::make_shared<locale::LocaleUtil>();
    auto services = std::make_shared<market::MarketViewServices>();
    services->bus = market.bus;
    services->keys = &keys;
    services->runtime = &market.runtime;
    services->market = market.service;
    services->context = market::MarketViewContext{&world.sets.main(), &world.sets.market(), texts,
                                                  &format::NumberFormatter::shared()};
    services->log = logging::NullLogger::shared();
    injector.map<market::MarketViewServices>().toValue(services);
    auto* layer = &world.stage.addChild(std::make_unique<theme::ViewContainer>());
    market::MarketScreen::Services screenServices;
    screenServices.layer = [layer] { return layer; };
    // Capturing services by value keeps the context alive for as long as the screen can make
    // views.
    screenServices.make = [services] { return market::makeMarketView(services->context); };
    auto screen = std::make_shared<market::MarketScreen>(std::move(screenServices));
    injector.map<market::MarketScreen>().toValue(screen);
    inject::MediatorMap mediators(injector, world.runtime);
    // The mediators are mapped and the stage is observed before show, so that a view put on the
    // stage by show finds its mediator mapping in place.
    market::mapFeatureMediators(mediators);
    mediators.observe(world.stage);
    screen->show("chips");
    // init is not called here, so the loading that the showing sets off has to run its course in
    // these 200 steps. Layout is validated after each step, which keeps first-time loading and
    // layout out of the timed loop.
    for (int i = 0; i < 200; ++i) {
        market.runtime.advance(1);
        world.toolkit->validateNow();
    }
    scene::Renderer renderer;
    scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        // One second of the countdown per frame, so every frame shows a new time.
        market.now += 1000;
        // Moves by the same 1000 as now: the runtime drives the timers, while now is what the
        // service reads as server time. Advancing one alone would fire ticks without a new time,
        // or change the time without a tick.
        market.runtime.advance(1000);
        world.toolkit->validateNow();
        renderer.renderStage(world.stage, target);
        benchmark::DoNotOptimize(target);
    }
    // Shows what was really measured: the number of products on the page, or 0 when the current
    // view is not a ProductsView and the cast gives null.
    const auto* page = dynamic_cast<const market::ProductsView*>(screen->view()->currentView());
    state.counters["cards"] = page ? double(page->products().size()) : 0;
    // Teardown runs against the setup: the screen closes while the mediators still observe the
    // stage, then observing stops, then the layer goes. All of it happens before the locals they
    // point to are destroyed.
    screen->close();
    mediators.stopObserving();
    world.stage.removeChild(*layer);
}

}  // namespace

BENCHMARK(BM_InitMarket300Goods)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChipsPageCountdownFrame)->Unit(benchmark::kMillisecond);
