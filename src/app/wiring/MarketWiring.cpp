#include "app/wiring/MarketWiring.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/root/SceneRoot.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/UserAds.h"
#include "base/ApplicationProperties.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/CurrencyFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Random.h"
#include "core/utils/SystemUtil.h"
#include "device/Application.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "lobby/LobbyNeighbours.h"
#include "market/service/CurrencyService.h"
#include "market/service/MarketService.h"
#include "market/service/MarketServiceCommands.h"
#include "market/service/VIPService.h"
#include "market/service/billing/BillingFactory.h"
#include "market/view/MarketViewServices.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/marketScreen/MarketViews.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "platform/inject/MediatorMap.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IAppStoreKit.h"
#include "platform/sdk/IPlayBillingKit.h"
#include "platform/storage/ISecureStore.h"
#include "resources/AssetUtil.h"
#include "server/providers/IBillingProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/session/Neighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {

// Named, not anonymous: the unity build joins this file with the other wirings.
namespace market_wiring {

using inject::Injector;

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
class RespectsPurchase final : public market::IRespectsService {
public:
    explicit RespectsPurchase(Injector& injector) : injector_(injector) {}
    void buyRespects(std::int32_t coins, std::shared_ptr<server::IResponder> responder,
                     double timeOut) override {
        injector_.getInstance<server::IPokerUserProvider>()
            ->buyRespects(coins, injector_.getInstance<UserApplicationModel>()->globalUserId())
            .addResponder(std::move(responder))
            .timeOut(timeOut)
            .execute();
    }

private:
    Injector& injector_;
};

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
std::shared_ptr<market::BillingFactory> makeBillingFactory(Injector& i) {
    market::BillingFactory::Services s;
    s.runtime = i.getInstance<runtime::IRuntime>();
    s.store = i.tryGetInstance<storage::ISecureStore>();
    s.priceText = [](double price) { return format::CurrencyFormatter::shared().format(price); };
    s.logger = [&i] { return marketLoggerOf(i, typeid(market::IInAppBillingManager)); };
    s.platform = s.runtime->platform().platform;
    if (s.platform == runtime::Platform::Android) {
        s.playKit = i.tryGetInstance<sdk::IPlayBillingKit>();
        if (!s.playKit) {
            s.playKit = std::make_shared<sdk::ScriptedPlayBillingKit>();
        }
        const auto properties = i.tryGetInstance<ApplicationProperties>();
        if (properties && properties->hasProperty(STORE_PUBLIC_KEY)) {
            s.storePublicKey = properties->getProperty(STORE_PUBLIC_KEY);
        }
    } else if (s.platform == runtime::Platform::IOS) {
        s.appStoreKit = i.tryGetInstance<sdk::IAppStoreKit>();
        if (!s.appStoreKit) {
            s.appStoreKit = std::make_shared<sdk::ScriptedAppStoreKit>();
        }
    }
    s.storePriceText = [](double price, const std::string& code) {
        return format::CurrencyFormatter::shared().formatCurrencyISOCode(price, code);
    };
    return std::make_shared<market::BillingFactory>(std::move(s));
}

std::shared_ptr<market::CurrencyService> makeCurrencies(Injector& i) {
    return std::make_shared<market::CurrencyService>(market::CurrencyService::Services{
        i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<server::IBillingProvider>(),
        i.tryGetInstance<UserApplicationModel>(), i.getInstance<device::IAnalyticsTracker>(),
        i.getInstance<market::INotificationService>(), marketLoggerOf(i, typeid(market::CurrencyService))});
}

std::shared_ptr<market::MarketService> makeMarket(Injector& i) {
    auto provider = i.tryGetInstance<server::IBillingProvider>();
    if (!provider) {
        return nullptr;
    }
    market::MarketService::Services s;
    s.runtime = i.getInstance<runtime::IRuntime>();
    s.billing = i.getInstance<market::IInAppBillingManager>();
    s.provider = std::move(provider);
    s.bus = i.getInstance<IQXEventDispatcher>();
    s.socialNetType = [&i] {
        auto social = i.tryGetInstance<server::ISocialService>();
        return social ? social->socialNetType() : std::string("GUEST");
    };
    auto clock = i.getInstance<CurrentDateTimeUtil>();
    s.serverNow = [clock] { return clock->isSynchronized() ? clock->getServerDateTime() : 0.0; };
    s.platform = s.runtime->platform().platform;
    const SystemUtil system(*s.runtime);
    s.windowsDesktop = system.isDesktop() && system.isWindowsOS();
    s.applicationId = applicationFact(false);
    s.packageName = applicationFact(true);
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
    return std::make_shared<market::MarketService>(std::move(s));
}

std::shared_ptr<market::VIPService> makeVip(Injector& i) {
    auto pokerUser = i.tryGetInstance<server::IPokerUserProvider>();
    if (!pokerUser) {
        return nullptr;
    }
    auto clock = i.getInstance<CurrentDateTimeUtil>();
    return std::make_shared<market::VIPService>(market::VIPService::Services{
        i.getInstance<runtime::IRuntime>(), std::move(pokerUser), i.getInstance<UserApplicationModel>(),
        i.getInstance<qx::ICurrencyService>(), i.getInstance<theme::IPromptManager>(),
        i.getInstance<locale::ILocaleUtil>(), i.getInstance<market::INotificationService>(),
        [clock] { return clock->isSynchronized() ? clock->getServerDateTime() : 0.0; },
        marketLoggerOf(i, typeid(market::VIPService))});
}

// A command of the start-up's subscriptions, under the name InitUserCommand runs.
template <class F>
void mapNamedCall(Injector& injector, const char* name, F call) {
    class Call final : public inject::ICommand {
    public:
        explicit Call(std::function<void()> f) : f_(std::move(f)) {}
        void execute() override { f_(); }

    private:
        std::function<void()> f_;
    };
    injector.remap<inject::CommandFactory>(name).toValue(
        std::make_shared<inject::CommandFactory>([call](Injector& i) -> std::unique_ptr<inject::ICommand> {
            return std::make_unique<Call>([call, &i] { call(i); });
        }));
}

// The configuration step, skipped once loaded in this run; it needs the server's VIP
// service, made once the providers are there.
void mapVipConfigStep(Injector& injector) {
    struct Loaded final : inject::ICommand {
        void execute() override {}
    };
    injector.remap<inject::CommandFactory>(step::GET_VIP_CONFIG)
        .toValue(
            std::make_shared<inject::CommandFactory>([](Injector& i) -> std::unique_ptr<inject::ICommand> {
                if (!market::VIPConfigReadyGuard(i).approve()) {
                    return std::make_unique<Loaded>();
                }
                return i.instantiate<market::GetVIPConfigCommand>();
            }));
}

const SceneRoot* sceneRootOf(const scene::Node& node) {
    if (const auto* root = dynamic_cast<const SceneRoot*>(&node)) {
        return root;
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (const scene::Node* child = node.childAt(i)) {
            if (const auto* root = sceneRootOf(*child)) {
                return root;
            }
        }
    }
    return nullptr;
}

market::MarketViewContext viewContextOf(Injector& i) {
    const auto assets = i.getInstance<resources::AssetUtil>();
    return market::MarketViewContext{assets.get(), &assets->marketAssetManager(),
                                     i.getInstance<locale::ILocaleUtil>()};
}

std::shared_ptr<market::MarketViewServices> makeViewServices(Injector& i) {
    auto s = std::make_shared<market::MarketViewServices>();
    s->bus = i.getInstance<IQXEventDispatcher>();
    s->me = i.tryGetInstance<UserApplicationModel>();
    s->keys = i.getInstance<PriorityKeyDownEventDispatcher>().get();
    s->runtime = i.getInstance<runtime::IRuntime>().get();
    s->market = i.tryGetInstance<market::MarketService>();
    s->vip = i.tryGetInstance<market::VIPService>();
    s->currencies = i.tryGetInstance<market::CurrencyService>();
    s->video = i.tryGetInstance<device::IRewardedVideoAdsService>();
    s->offerWall = i.tryGetInstance<device::IOfferWallAdsService>();
    if (i.hasMapping<UserAds>()) {
        // Found at the tap: the market does not keep the ads past the run's end.
        s->watchRewardedVideo = [&i] { return i.getInstance<UserAds>()->watchRewardedVideo(); };
    }
    s->analytics = i.tryGetInstance<device::IAnalyticsTracker>();
    s->prompts = i.tryGetInstance<theme::IPromptManager>();
    s->popups = i.tryGetInstance<theme::PopupManager>();
    // The desktop has no Google services to check: reported available.
    s->playServicesCheck = [] { return 0; };
    auto random = std::make_shared<Random>(static_cast<std::uint64_t>(s->runtime->wallClockMilliseconds()));
    s->randomColor = [random] { return random->getColor(); };
    s->context = viewContextOf(i);
    s->log = marketLoggerOf(i, typeid(market::MarketView));
    return s;
}

// The market's textures loaded, then the call. A failed load still shows the market and
// its popups: their pictures are then missing, not the screens.
void whenMarketAssetsReady(Injector& i, std::function<void()> ready) {
    auto& set = i.getInstance<resources::AssetUtil>()->marketAssetManager();
    if (set.isAssetsReady()) {
        ready();
        return;
    }
    set.load(*i.getInstance<inject::DirectCommandMap>()).always(std::move(ready));
}

// The lobby's first offer popups and its special-offer banner, over the market's popups.
// A wait for the market's textures holds this weakly: the set's load outlives a run
// that ends first, and then shows nothing.
class LobbyOfferPopups final : public lobby::IShowPopupBenefitOfferWallCommand,
                               public lobby::IShowPopupBenefitCommand,
                               public lobby::IPopupBenefit,
                               public std::enable_shared_from_this<LobbyOfferPopups> {
public:
    explicit LobbyOfferPopups(Injector& injector) : injector_(injector) {}
    void showPopupBenefitOfferWall(lobby::StepDone done) override {
        whenMarketAssetsReady(injector_, [self = weak_from_this(), done = std::move(done)] {
            if (const auto popups = self.lock()) {
                market::ShowPopupBenefitOfferWallCommand(popups->services()).execute(done);
            }
        });
    }
    void showPopupBenefit(lobby::StepDone done) override {
        whenMarketAssetsReady(injector_, [self = weak_from_this(), done = std::move(done)]() mutable {
            if (const auto popups = self.lock()) {
                market::ShowPopupBenefitCommand(popups->services()).execute(std::move(done));
            }
        });
    }
    void showPopupBenefit(const std::shared_ptr<MarketProductModel>& product) override {
        whenMarketAssetsReady(injector_, [self = weak_from_this(), product] {
            if (const auto popups = self.lock()) {
                market::showPopupBenefit(*popups->services(), product);
            }
        });
    }

private:
    // Found at the call: the view services are mapped with the mediators, after this.
    std::shared_ptr<market::MarketViewServices> services() const {
        return injector_.getInstance<market::MarketViewServices>();
    }
    Injector& injector_;
};

std::shared_ptr<market::MarketScreen> makeScreen(Injector& i) {
    auto stage = i.tryGetInstance<scene::Stage>();
    market::MarketScreen::Services s;
    s.layer = [stage]() -> scene::Container* {
        const SceneRoot* root = stage ? sceneRootOf(*stage) : nullptr;
        return root ? root->viewContainer() : nullptr;
    };
    s.make = [&i] { return market::makeMarketView(viewContextOf(i)); };
    s.prepare = [&i](std::function<void()> ready) { whenMarketAssetsReady(i, std::move(ready)); };
    return std::make_shared<market::MarketScreen>(std::move(s));
}

}  // namespace market_wiring

void mapMarketViewsWiring(inject::Injector& injector, inject::MediatorMap& mediators) {
    using namespace market_wiring;
    inject::remapMadeOnce<market::MarketViewServices>(injector, makeViewServices);
    market::mapMarketMediators(mediators);
}

void mapMarketWiring(inject::Injector& injector) {
    using namespace market_wiring;
    // The market's notices: NotificationsWiring.
    injector.remap<market::IRespectsService>().toValue(std::make_shared<RespectsPurchase>(injector));

    inject::remapMadeOnce<market::BillingFactory>(injector, makeBillingFactory);
    injector.remap<market::IInAppBillingManager>().toFactory(
        [&injector](Injector&) { return injector.getInstance<market::BillingFactory>()->getManager(); });

    inject::remapMadeOnce<market::CurrencyService>(injector, makeCurrencies);
    // The one CurrencyService of the run: user data reads its currencies through it too.
    remapAs<qx::ICurrencyService, market::CurrencyService>(injector);
    remapAs<social::ICurrencyService, market::CurrencyService>(injector);
    remapAs<table::ICurrencyService, market::CurrencyService>(injector);
    inject::remapMadeOnce<market::MarketService>(injector, makeMarket);
    remapAs<social::IMarketService, market::MarketService>(injector);
    inject::remapMadeOnce<market::VIPService>(injector, makeVip);

    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        commands->map(UserEvent::EXCHANGE_CURRENCY).toCommand<market::ExchangeCurrencyCommand>();
        commands->map(UserEvent::BECOME_VIP).toCommand<market::BecomeVIPCommand>();
    }
    mapNamedCall(injector, "CurrencyService.subscribeCurrencyObtain",
                 [](Injector& i) { i.getInstance<market::CurrencyService>()->subscribeCurrencyObtain(); });
    mapNamedCall(injector, "VIPService.subscribeOnVIPModelUpdate", [](Injector& i) {
        if (auto vip = i.tryGetInstance<market::VIPService>()) {
            vip->subscribeOnVIPModelUpdate();
        }
    });
    mapNamedCall(injector, "VIPService.subscribeOnVIPBonus", [](Injector& i) {
        if (auto vip = i.tryGetInstance<market::VIPService>()) {
            vip->subscribeOnNotificationVIPBonus();
        }
    });
    mapVipConfigStep(injector);

    inject::remapMadeOnce<market::MarketScreen>(injector, makeScreen);
    remapAs<table::IMarketView, market::MarketScreen>(injector);
    remapAs<qx::IMarketView, market::MarketScreen>(injector);
    remapAs<theme::IMarketScreen, market::MarketScreen>(injector);

    injector.remap<LobbyOfferPopups>().toValue(std::make_shared<LobbyOfferPopups>(injector));
    remapAs<lobby::IShowPopupBenefitOfferWallCommand, LobbyOfferPopups>(injector);
    remapAs<lobby::IShowPopupBenefitCommand, LobbyOfferPopups>(injector);
    remapAs<lobby::IPopupBenefit, LobbyOfferPopups>(injector);
}

}  // namespace qx::app
