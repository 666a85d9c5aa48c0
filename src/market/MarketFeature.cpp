/*
 * Registers the market with the injector: the store's billing, the currency, market and VIP
 * services, their start-up commands, the market screen and the views' mediators. The make
 * functions gather what a service needs from the injector and pack it into that service's Services
 * struct. Other features reach the same objects through their own interfaces, which are mapped as
 * forwards to the concrete types. Where a server provider is not mapped, the market and VIP
 * factories return null and the forwards answer with none. Lambdas that look up a service when
 * called capture the injector by reference, so it must outlive what is built here.
 */
#include "market/MarketFeature.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "base/ApplicationProperties.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/CurrencyFormatter.h"
#include "core/format/NumberFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Random.h"
#include "core/utils/SystemUtil.h"
#include "device/Analytics.h"
#include "device/Application.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "market/MarketNeighbours.h"
#include "market/service/CurrencyService.h"
#include "market/service/MarketService.h"
#include "market/service/MarketServiceCommands.h"
#include "market/service/VIPService.h"
#include "market/service/billing/BillingFactory.h"
#include "market/view/MarketViewServices.h"
#include "market/view/exchange/PageExchangeMediator.h"
#include "market/view/marketScreen/MarketAssets.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/marketScreen/MarketViewMediator.h"
#include "market/view/marketScreen/MarketViews.h"
#include "market/view/popupBenefit/PopupBenefitViewMediator.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallViewMediator.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitViewMediator.h"
#include "market/view/products/ProductsViewMediator.h"
#include "market/view/vip/VIPViewMediator.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MadeOnce.h"
#include "platform/inject/MediatorMap.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/IAppStoreKit.h"
#include "platform/sdk/IPlayBillingKit.h"
#include "platform/storage/ISecureStore.h"
#include "resources/AssetUtil.h"
#include "server/providers/IBillingProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/session/Neighbours.h"
#include "social/commands/LogoutNeighbours.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/IMarketScreen.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

// Named, not anonymous: the unity build joins this file with the market's others.
namespace feature_wiring {

using inject::Injector;

// The logger is requested on behalf of the given type, which lets the injector choose it by the
// class that will write to it.
logging::LoggerPtr marketLoggerOf(Injector& injector, std::type_index type) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(type));
}

// I answers with the one T, or none while T is not mapped (a run without a server).
template <class I, class T>
void remapAs(Injector& injector) {
    injector.remap<I>().toFactory(
        [&injector](Injector&) -> std::shared_ptr<I> { return injector.tryGetInstance<T>(); });
}

// The respects purchase, as the rewards' respects service will send it.
class RespectsPurchase final : public IRespectsService {
public:
    explicit RespectsPurchase(Injector& injector) : injector_(injector) {}
    void buyRespects(std::int32_t coins, std::shared_ptr<server::IResponder> responder,
                     double timeOut) override {
        // The provider and the user id are read at the purchase, so the object can be mapped
        // before either exists. The responder and the time limit are set before execute sends the
        // request.
        injector_.getInstance<server::IPokerUserProvider>()
            ->buyRespects(coins, injector_.getInstance<UserApplicationModel>()->globalUserId())
            .addResponder(std::move(responder))
            .timeOut(timeOut)
            .execute();
    }

private:
    Injector& injector_;
};

// Reads the application's id, with or without its package prefix. A failure while building the
// descriptor is swallowed and gives an empty string, so the market can still be made.
std::string applicationFact(bool withPrefix) {
    try {
        device::Application application(device::Application::buildDescriptor(),
                                        device::Application::buildPackagePrefix());
        return withPrefix ? application.applicationIDWithPackagePrefix() : application.applicationID();
    } catch (const std::exception&) {
        return {};
    }
}

// The store of the platform: the Play store's kit and the application's key on Android,
// the App Store's kit on iOS (a phone build without its store's kit runs over the
// scripted one), the mock store everywhere else.
std::shared_ptr<BillingFactory> makeBillingFactory(Injector& i) {
    BillingFactory::Services s;
    s.runtime = i.getInstance<runtime::IRuntime>();
    s.store = i.tryGetInstance<storage::ISecureStore>();
    // The shared formatter is fetched at the call, not stored, so prices are written by its state
    // at that moment.
    s.priceText = [](double price) { return format::CurrencyFormatter::shared().format(price); };
    s.logger = [&i] { return marketLoggerOf(i, typeid(IInAppBillingManager)); };
    s.platform = s.runtime->platform().platform;
    if (s.platform == runtime::Platform::Android) {
        s.playKit = i.tryGetInstance<sdk::IPlayBillingKit>();
        if (!s.playKit) {
            // The scripted kit stands in when none is mapped, so on Android the factory gets a kit
            // in either case; the iOS branch follows the same rule.
            s.playKit = std::make_shared<sdk::ScriptedPlayBillingKit>();
        }
        const auto properties = i.tryGetInstance<ApplicationProperties>();
        // Without the property the key keeps its default value, and the factory is built all the
        // same.
        if (properties && properties->hasProperty(STORE_PUBLIC_KEY)) {
            s.storePublicKey = properties->getProperty(STORE_PUBLIC_KEY);
        }
    } else if (s.platform == runtime::Platform::IOS) {
        s.appStoreKit = i.tryGetInstance<sdk::IAppStoreKit>();
        if (!s.appStoreKit) {
            s.appStoreKit = std::make_shared<sdk::ScriptedAppStoreKit>();
        }
    }
    // Unlike priceText, this one takes the currency's ISO code along with the price, for prices
    // that name their own currency.
    s.storePriceText = [](double price, const std::string& code) {
        return format::CurrencyFormatter::shared().formatCurrencyISOCode(price, code);
    };
    return std::make_shared<BillingFactory>(std::move(s));
}

// The server providers and the user model may be null here, yet the service is still made. This is
// why the start-up command below can fetch it without a null test, unlike the VIP service.
std::shared_ptr<CurrencyService> makeCurrencies(Injector& i) {
    return std::make_shared<CurrencyService>(CurrencyService::Services{
        i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<server::IBillingProvider>(),
        i.tryGetInstance<UserApplicationModel>(), i.getInstance<device::IAnalyticsTracker>(),
        i.getInstance<INotificationService>(), marketLoggerOf(i, typeid(CurrencyService))});
}

std::shared_ptr<MarketService> makeMarket(Injector& i) {
    auto provider = i.tryGetInstance<server::IBillingProvider>();
    // No billing provider means no market service. Returning null lets callers that use
    // tryGetInstance carry on without one.
    if (!provider) {
        return nullptr;
    }
    MarketService::Services s;
    s.runtime = i.getInstance<runtime::IRuntime>();
    s.billing = i.getInstance<IInAppBillingManager>();
    s.provider = std::move(provider);
    s.bus = i.getInstance<IQXEventDispatcher>();
    // Asked at each call, so a later change of the social service is seen. Without a social
    // service the answer is "GUEST".
    s.socialNetType = [&i] {
        auto social = i.tryGetInstance<server::ISocialService>();
        return social ? social->socialNetType() : std::string("GUEST");
    };
    auto clock = i.getInstance<CurrentDateTimeUtil>();
    // Until the clock is synchronized the server's time reads as 0.0, so 0 stands for unknown and
    // not for a date. The lambda shares ownership of the clock.
    s.serverNow = [clock] { return clock->isSynchronized() ? clock->getServerDateTime() : 0.0; };
    s.platform = s.runtime->platform().platform;
    const SystemUtil system(*s.runtime);
    // Both conditions are needed: a desktop with another system gives false.
    s.windowsDesktop = system.isDesktop() && system.isWindowsOS();
    s.applicationId = applicationFact(false);
    s.packageName = applicationFact(true);
    // Looks the ad services up when called, since they may be absent. Rewarded video is switched
    // off just where it is supported; the offer wall wherever it is mapped.
    s.adsOff = [&i] {
        if (auto video = i.tryGetInstance<device::IRewardedVideoAdsService>();
            video && video->isSupported()) {
            video->setIsAvailable(false);
        }
        if (auto wall = i.tryGetInstance<device::IOfferWallAdsService>()) {
            wall->setIsAvailable(false);
        }
    };
    s.loggerFor = [&i](std::type_index type) { return marketLoggerOf(i, type); };
    return std::make_shared<MarketService>(std::move(s));
}

// Follows the market's rule: without the poker user provider there is no VIP service. The other
// dependencies are fetched with getInstance and are expected to be mapped by the time this runs.
std::shared_ptr<VIPService> makeVip(Injector& i) {
    auto pokerUser = i.tryGetInstance<server::IPokerUserProvider>();
    if (!pokerUser) {
        return nullptr;
    }
    auto clock = i.getInstance<CurrentDateTimeUtil>();
    return std::make_shared<VIPService>(VIPService::Services{
        i.getInstance<runtime::IRuntime>(), std::move(pokerUser), i.getInstance<UserApplicationModel>(),
        i.getInstance<qx::ICurrencyService>(), i.getInstance<theme::IPromptManager>(),
        i.getInstance<locale::ILocaleUtil>(), i.getInstance<INotificationService>(),
        [clock] { return clock->isSynchronized() ? clock->getServerDateTime() : 0.0; },
        marketLoggerOf(i, typeid(VIPService))});
}

// A command of the start-up's subscriptions, under the name InitUserCommand runs.
template <class F>
void mapNamedCall(Injector& injector, const char* name, F call) {
    // Adapts a plain call to the command interface, so a lambda can be run wherever a command is
    // expected.
    class Call final : public inject::ICommand {
    public:
        explicit Call(std::function<void()> f) : f_(std::move(f)) {}
        void execute() override { f_(); }

    private:
        std::function<void()> f_;
    };
    // What is stored under the name is a factory, not a command: a run creates a fresh Call that
    // keeps a copy of the lambda and a reference to the injector it was given. The name is the
    // lookup key, so changing it here breaks the code that asks for it.
    injector.remap<inject::CommandFactory>(name).toValue(
        std::make_shared<inject::CommandFactory>([call](Injector& i) -> std::unique_ptr<inject::ICommand> {
            return std::make_unique<Call>([call, &i] { call(i); });
        }));
}

// The asset utility and its market manager go in as raw pointers, so the context does not keep
// them alive; the injector must hold the utility for as long as a view uses the context.
MarketViewContext viewContextOf(Injector& i) {
    const auto assets = i.getInstance<resources::AssetUtil>();
    return MarketViewContext{assets.get(), &assets->marketAssetManager(),
                             i.getInstance<locale::ILocaleUtil>(), &format::NumberFormatter::shared()};
}

std::shared_ptr<MarketViewServices> makeViewServices(Injector& i) {
    auto s = std::make_shared<MarketViewServices>();
    s->bus = i.getInstance<IQXEventDispatcher>();
    s->me = i.tryGetInstance<UserApplicationModel>();
    // The keys and the runtime are kept as raw pointers taken from temporary shared ones, so they
    // stay valid just as long as someone else owns those objects.
    s->keys = i.getInstance<PriorityKeyDownEventDispatcher>().get();
    s->runtime = i.getInstance<runtime::IRuntime>().get();
    s->market = i.tryGetInstance<MarketService>();
    s->vip = i.tryGetInstance<VIPService>();
    s->currencies = i.tryGetInstance<CurrencyService>();
    s->video = i.tryGetInstance<device::IRewardedVideoAdsService>();
    s->offerWall = i.tryGetInstance<device::IOfferWallAdsService>();
    // Support for a rewarded video is tested once, when the services are made. If it is missing,
    // watchRewardedVideo stays empty, so a caller must test it before calling.
    if (auto view = i.tryGetInstance<IRewardedVideoView>(); view && view->hasRewardedVideo()) {
        // Found at the tap: the market does not keep the ads past the run's end.
        s->watchRewardedVideo = [&i] { return i.getInstance<IRewardedVideoView>()->watchRewardedVideo(); };
    }
    s->analytics = i.tryGetInstance<device::IAnalyticsTracker>();
    s->prompts = i.tryGetInstance<theme::IPromptManager>();
    s->popups = i.tryGetInstance<theme::PopupManager>();
    // The desktop has no Google services to check: reported available.
    s->playServicesCheck = [] { return 0; };
    // One generator, seeded from the wall clock, is shared by copies of the lambda. Successive
    // calls therefore continue one sequence instead of restarting it.
    auto random = std::make_shared<Random>(static_cast<std::uint64_t>(s->runtime->wallClockMilliseconds()));
    s->randomColor = [random] { return random->getColor(); };
    s->context = viewContextOf(i);
    s->log = marketLoggerOf(i, typeid(MarketView));
    return s;
}

std::shared_ptr<MarketScreen> makeScreen(Injector& i) {
    auto layer = i.tryGetInstance<IMarketScreenLayer>();
    MarketScreen::Services s;
    // The layer is resolved once, when the screen is made, but its container is asked for at each
    // call. Without a layer the answer is null.
    s.layer = [layer]() -> scene::Container* { return layer ? layer->marketLayer() : nullptr; };
    // A view is built from a context read at that moment, so it does not reuse one captured when
    // the screen was made.
    s.make = [&i] { return makeMarketView(viewContextOf(i)); };
    s.prepare = [&i](std::function<void()> ready) { whenMarketAssetsReady(i, std::move(ready)); };
    return std::make_shared<MarketScreen>(std::move(s));
}

}  // namespace feature_wiring

// Maps the services without building the market's own objects, apart from the respects purchase,
// which is created on the spot. The factories refer to each other through the injector: the market
// asks for the billing manager, the VIP service for the currency service.
void mapFeature(inject::Injector& injector) {
    using namespace feature_wiring;
    // The market's notices: the notifications' wiring.
    injector.remap<IRespectsService>().toValue(std::make_shared<RespectsPurchase>(injector));

    inject::remapMadeOnce<BillingFactory>(injector, makeBillingFactory);
    // The manager is reached through the mapped BillingFactory, so the choice of store stays in
    // one place.
    injector.remap<IInAppBillingManager>().toFactory(
        [&injector](Injector&) { return injector.getInstance<BillingFactory>()->getManager(); });

    inject::remapMadeOnce<CurrencyService>(injector, makeCurrencies);
    // The one CurrencyService of the run: user data reads its currencies through it too.
    remapAs<qx::ICurrencyService, CurrencyService>(injector);
    // Several namespaces declare an ICurrencyService of their own. They are separate types and
    // each needs its own forward; a missing one would leave that feature without currencies.
    remapAs<social::ICurrencyService, CurrencyService>(injector);
    remapAs<table::ICurrencyService, CurrencyService>(injector);
    inject::remapMadeOnce<MarketService>(injector, makeMarket);
    remapAs<social::IMarketService, MarketService>(injector);
    inject::remapMadeOnce<VIPService>(injector, makeVip);

    // A run without a command map skips the two event bindings; the named commands below are still
    // registered.
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        commands->map(UserEvent::EXCHANGE_CURRENCY).toCommand<ExchangeCurrencyCommand>();
        commands->map(UserEvent::BECOME_VIP).toCommand<BecomeVIPCommand>();
    }
    mapNamedCall(injector, "CurrencyService.subscribeCurrencyObtain",
                 [](Injector& i) { i.getInstance<CurrencyService>()->subscribeCurrencyObtain(); });
    mapNamedCall(injector, "VIPService.subscribeOnVIPModelUpdate", [](Injector& i) {
        // The VIP factory may have returned null, so these two commands do nothing in a run
        // without a server.
        if (auto vip = i.tryGetInstance<VIPService>()) {
            vip->subscribeOnVIPModelUpdate();
        }
    });
    mapNamedCall(injector, "VIPService.subscribeOnVIPBonus", [](Injector& i) {
        if (auto vip = i.tryGetInstance<VIPService>()) {
            vip->subscribeOnNotificationVIPBonus();
        }
    });

    // The screen is mapped like the services, and its three interfaces lead to that mapping, so
    // features that open the market share its state.
    inject::remapMadeOnce<MarketScreen>(injector, makeScreen);
    remapAs<table::IMarketView, MarketScreen>(injector);
    remapAs<qx::IMarketView, MarketScreen>(injector);
    remapAs<theme::IMarketScreen, MarketScreen>(injector);
}

// Kept apart from mapFeature because it needs a mediator map, which is fetched without a null
// test: it must be mapped before this call.
void mapFeatureViews(inject::Injector& injector) {
    inject::remapMadeOnce<MarketViewServices>(injector, feature_wiring::makeViewServices);
    mapFeatureMediators(*injector.getInstance<inject::MediatorMap>());
}

// Pairs a view type with the mediator that drives it. It takes the map itself, so the pairs can be
// registered without an injector. A new market view needs its pair here to get a mediator.
void mapFeatureMediators(inject::MediatorMap& mediators) {
    mediators.map<MarketView>().toMediator<MarketViewMediator>();
    mediators.map<ProductsView>().toMediator<MarketProductsMediator>();
    mediators.map<VIPView>().toMediator<VIPViewMediator>();
    mediators.map<PageExchange>().toMediator<PageExchangeMediator>();
    mediators.map<PopupBenefitView>().toMediator<PopupBenefitViewMediator>();
    mediators.map<PopupBenefitOfferWallView>().toMediator<PopupBenefitOfferWallViewMediator>();
    mediators.map<PopupVipSuperBenefitView>().toMediator<PopupVipSuperBenefitMediator>();
}

}  // namespace qx::market
