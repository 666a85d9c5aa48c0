/*
 * Wires the lobby into the injector. Small adapters in the unnamed namespace turn services of
 * other folders into the interfaces the lobby's views ask for, and the functions at the end
 * register them together with the mediators. mapFeature has to run before mapFeatureViews, which
 * fetches the SettingsPopups mapped there and wraps the drawer and help interfaces already in
 * place. The factories look their services up when asked, and those for the own player, the own
 * account and the market's offers give null in a run without a server.
 */
#include "lobby/LobbyFeature.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/RateUsData.h"
#include "base/market/MarketProductModel.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/IClickFeedback.h"
#include "device/SoundName.h"
#include "device/SoundService.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/CreateLobbyCommand.h"
#include "lobby/service/FirstPopupSteps.h"
#include "lobby/service/LobbyService.h"
#include "lobby/service/MarketOffers.h"
#include "lobby/service/OwnPlayer.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/LobbyViewMediator.h"
#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/bottom/BottomLobbyViewMediator.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "lobby/view/exit/PopupExitGameViewMediator.h"
#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/help/PopupHelpViewMediator.h"
#include "lobby/view/middle/GameTypeView.h"
#include "lobby/view/middle/GameTypeViewMediator.h"
#include "lobby/view/middle/LobbyWebCamView.h"
#include "lobby/view/middle/LobbyWebCamViewMediator.h"
#include "lobby/view/quick/PopupQuickGameTablesView.h"
#include "lobby/view/quick/PopupQuickGameTablesViewMediator.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/quick/PopupQuickGameViewMediator.h"
#include "lobby/view/rateUs/RateUsPopup.h"
#include "lobby/view/rateUs/RateUsPopupMediator.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/PopupSettingsViewMediator.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsAccountViewMediator.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsGameViewMediator.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "lobby/view/settings/SettingsMediaViewMediator.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "lobby/view/top/TopLobbyView.h"
#include "lobby/view/top/TopLobbyViewMediator.h"
#include "market/model/MarketProducts.h"
#include "market/service/MarketService.h"
#include "market/view/MarketViewServices.h"
#include "market/view/marketScreen/MarketAssets.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/net/IHttpClient.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "resources/AssetUtil.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/bonus/ShowDailyBonusCommand.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "server/IServerClock.h"
#include "server/ServerClock.h"
#include "social/realms/SocialService.h"
#include "table/scene/panel/IGameSidePanelActions.h"
#include "table/scene/screen/ForwardingGameScreenPopups.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/simulator/TestGameViewMediator.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"
#include "video/avatar/Avatar.h"
#include "video/avatar/AvatarEnvironment.h"
#include "video/service/ILobbyVideoService.h"
#include "video/service/LobbyVideoService.h"

namespace qx::lobby {

namespace {

// The one instance of Impl under the interface I.
template <class I, class Impl>
void mapAs(inject::Injector& injector) {
    // Makes no object of its own: it passes on what getInstance gives for Impl, so Impl needs its
    // own mapping. With a singleton behind it, all the interfaces share one state: RateUsService
    // as table::IRateUs and as social::IRateUsData is the same object.
    injector.map<I>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<I> { return i.getInstance<Impl>(); });
}

// The daily bonus of the first popups: the rewards' own guard and command. A run
// without a server has no bonus service, so nothing is due there.
class LobbyDailyBonus final : public IBonusService, public IShowDailyBonusCommand {
public:
    explicit LobbyDailyBonus(inject::Injector& injector) : injector_(injector) {}
    bool isDailyBonusAvailable() const override {
        // The service test has to come first: when it gives null, && stops there and the guard is
        // neither built nor asked.
        return serverService<rewards::BonusService>(injector_) &&
               rewards::DailyBonusAvailableGuard(injector_).approve();
    }
    void showDailyBonus(StepDone done) override {
        // Held in a member so that the command outlives this call and can complete later. The next
        // call replaces it, which destroys the earlier command.
        command_ = injector_.instantiate<rewards::ShowDailyBonusCommand>();
        command_->registerCompleteCallback(
            [done = std::move(done)](const inject::CommandOutcome& outcome) { done(outcome.success); });
        // Runs after the callback is registered, so a completion from inside execute still reaches
        // done.
        command_->execute();
    }

private:
    inject::Injector& injector_;
    std::unique_ptr<rewards::ShowDailyBonusCommand> command_;
};

// The signed-in player for the top bar: the user model, its balances and levels, and
// its avatar. Made only in a run with a player.
class LobbyOwnPlayer final : public IOwnPlayer {
public:
    // The user model has to be obtainable here, which the IOwnPlayer factory in mapFeature checks
    // before it builds this class. The level service may be missing: levels_ is then null and
    // levelProgress copes with that.
    explicit LobbyOwnPlayer(inject::Injector& injector)
        : injector_(injector),
          me_(injector.getInstance<UserApplicationModel>()),
          levels_(serverService<rewards::LevelAndStatusService>(injector)) {}
    std::string nickname() const override { return me_->nickName(); }
    double pokerLevel() const override { return me_->profile().pokerLevel(); }
    LevelProgress levelProgress() const override {
        const double experience = me_->profile().experience();
        // Also protects the cast below, because converting NaN to an integer is undefined
        // behaviour in C++.
        if (!levels_ || std::isnan(experience)) {
            return {0, 1};  // nothing known yet: an empty bar (an empty range is the top level's full one)
        }
        // The cast drops the fraction: an experience of 1250.7 is looked up as 1250.
        const auto vo = levels_->getUserLevelProgress(static_cast<std::int32_t>(experience));
        return {static_cast<double>(vo.progress), static_cast<double>(vo.required)};
    }
    double currencyAmount(int currencyId) const override { return me_->getCurrencyAmountById(currencyId); }
    sigc::connection addUpdateCurrencyListener(std::function<void(int)> listener) override {
        // Straight from the user's balances: the table session's view of them is not the lobby's.
        return me_->addUpdateCurrencyListener(
            [listener = std::move(listener)](const std::shared_ptr<Currency>& currency) {
                // The listener is called even when the update carries no currency, and then gets
                // -1 as the id. An update of the currency with id 3 passes 3.
                listener(currency ? currency->id : -1);
            });
    }
    // The signal belongs to the user's profile, not to this adapter, and a sigc::connection does
    // not disconnect by itself when it is destroyed. The caller has to disconnect it before
    // whatever the listener captures goes away. The same holds for the other listeners here.
    sigc::connection onExperience(std::function<void()> listener) override {
        return me_->profile().updateExperienceSignal().connect(std::move(listener));
    }
    sigc::connection onPokerLevel(std::function<void()> listener) override {
        return me_->profile().updatePokerLevelSignal().connect(std::move(listener));
    }
    sigc::connection onNickname(std::function<void()> listener) override {
        return me_->profile().updateNicknameSignal().connect(std::move(listener));
    }
    // May return null, so the caller has to be ready to lay out the bar without an avatar.
    // Otherwise the caller owns the node.
    std::unique_ptr<scene::Node> makeAvatar(double side) override {
        // The photo comes over the network: a run without one shows no avatar.
        if (!injector_.hasMapping<net::IHttpClient>()) {
            return nullptr;
        }
        auto assets = injector_.getInstance<resources::AssetUtil>();
        auto texts = injector_.getInstance<locale::ILocaleUtil>();
        video::AvatarEnvironment environment;
        // Plain pointers go into the environment, and the local shared_ptrs end with this
        // function. The asset util, the juggler and the runtime therefore have to be kept alive
        // elsewhere for as long as the avatar uses them.
        environment.assets = assets.get();
        environment.textures = assets.get();
        environment.juggler = injector_.getInstance<motion::Juggler>().get();
        environment.runtime = injector_.getInstance<runtime::IRuntime>().get();
        // Captures the shared_ptr by value, so the phrases stay available for as long as the
        // callback exists, unlike the plain pointers above.
        environment.phrase = [texts](const std::string& key) { return texts->getPhrase(key); };
        // Asked for on behalf of AvatarEnvironment, not of this adapter, so the mapping sees that
        // type as the target.
        environment.logger = injector_.getInstanceFor<logging::ILogger>(
            inject::InjectionTarget(typeid(video::AvatarEnvironment)));
        environment.stageHeight = scene::Stage::kLogicalHeight;
        auto avatar = std::make_unique<video::Avatar>(environment, side, side);
        avatar->updateUser(me_);
        return avatar;
    }

private:
    inject::Injector& injector_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<rewards::LevelAndStatusService> levels_;
};

// The market's offers for the banners, over the market service of the run.
class LobbyMarketOffers final : public IMarketOffers {
public:
    // Uses getInstance and not serverService, because the IMarketOffers factory has already found
    // that the market service can be made.
    explicit LobbyMarketOffers(inject::Injector& injector)
        : market_(injector.getInstance<market::MarketService>()) {}
    async::Promise<void> initMarket() override { return market_->initMarket(); }
    Product firstOffer(app::MarketOfferType type) const override {
        // FilterByType is built from a braced list, here with the single type asked for. offers
        // uses the same filter but returns the whole list of matches.
        return market_->filterOneProduct(market::FilterByType({type}));
    }
    std::vector<Product> offers(app::MarketOfferType type) const override {
        return market_->filterProductsList(market::FilterByType({type}));
    }
    bool isActionAvailable(const app::MarketProductModel& product) const override {
        return market_->isActionAvailable(product);
    }

private:
    std::shared_ptr<market::MarketService> market_;
};

// A level-up of the level service makes the rate-us prompt due on the run's state.
class LobbyRateUsLevel final : public rewards::IRateUsLevel {
public:
    explicit LobbyRateUsLevel(inject::Injector& injector) : data_(injector.getInstance<RateUsData>()) {}
    // Writes to the RateUsData singleton, so whoever else gets it from the injector sees the new
    // level.
    void setPokerLevel(int level) override { data_->setPokerLevel(level); }

private:
    std::shared_ptr<RateUsData> data_;
};

// The own account as the settings' account page sees it.
class LobbyOwnAccount final : public IOwnAccount {
public:
    // As with the own player, the factory makes sure of the user model first. The social service
    // is optional, and only realm depends on it.
    explicit LobbyOwnAccount(inject::Injector& injector)
        : me_(injector.getInstance<UserApplicationModel>()),
          social_(serverService<social::SocialService>(injector)) {}
    std::string globalUserId() const override { return me_->globalUserId(); }
    std::string nickname() const override { return me_->nickName(); }
    bool freeNickChange() const override { return me_->freeNickChange(); }
    bool allowOpenProfile() const override { return me_->profile().allowOpenProfile(); }
    // An empty string means that there is no social service to ask.
    std::string realm() const override { return social_ ? social_->realm() : std::string(); }
    bool isCurrencyAvailable(int currencyId, double amount) const override {
        // The limit is inclusive: a balance of 100 covers an amount of 100, and 99 does not. A NaN
        // balance compares false and so counts as not enough.
        return me_->getCurrencyAmountById(currencyId) >= amount;
    }
    void changeNickName(const std::string& name) override { me_->changeNickName(name); }
    void changeAnonymity(bool anonymous) override { me_->changeAnonymity(anonymous); }
    sigc::connection onNickname(std::function<void()> listener) override {
        return me_->profile().updateNicknameSignal().connect(std::move(listener));
    }
    sigc::connection addUpdateCurrencyListener(std::function<void()> listener) override {
        // Drops the currency, so the page learns only that some balance changed and has to ask
        // again with isCurrencyAvailable.
        return me_->addUpdateCurrencyListener(
            [listener = std::move(listener)](const std::shared_ptr<Currency>&) { listener(); });
    }

private:
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<social::SocialService> social_;
};

// The settings popup of the table's drawer, and its closing by the simulator's page.
class SettingsPopups final : public table::ISettingsPopup {
public:
    explicit SettingsPopups(inject::Injector& injector)
        : popups_(injector.getInstance<theme::PopupManager>()) {}
    // Not part of ISettingsPopup, which the simulator's page uses for closing.
    // LobbySidePanelActions therefore holds this concrete class. Opening and closing name the same
    // popup class, so a change of one needs the other.
    void showPopupSettingsView() { popups_->showPopup(theme::PopupClass::of<PopupSettingsView>()); }
    void close() override { popups_->closeByClass(theme::PopupClass::of<PopupSettingsView>()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The table's drawer opens the settings popup; the rest as mapped before.
class LobbySidePanelActions final : public table::scene::IGameSidePanelActions {
public:
    // Neither argument may be null, because the methods call straight through them. others is the
    // object that served the interface before this one took its place.
    LobbySidePanelActions(std::shared_ptr<table::scene::IGameSidePanelActions> others,
                          std::shared_ptr<SettingsPopups> settings)
        : others_(std::move(others)), settings_(std::move(settings)) {}
    void movePlayerAway(const table::PokerGameModelPtr& game) override { others_->movePlayerAway(game); }
    void logEvent(const std::string& name) override { others_->logEvent(name); }
    void showMarket(const std::string& page) override { others_->showMarket(page); }
    void showPopup(const std::string& popupClass) override {
        // Only this name is handled here. The early return keeps the wrapped actions from being
        // asked to open the settings as well.
        if (popupClass == POPUP_SETTINGS) {
            settings_->showPopupSettingsView();
            return;
        }
        others_->showPopup(popupClass);
    }

private:
    std::shared_ptr<table::scene::IGameSidePanelActions> others_;
    std::shared_ptr<SettingsPopups> settings_;
};

// The game screen's help button opens the help popup; the rest as mapped before.
class LobbyGameScreenPopups final : public table::scene::ForwardingGameScreenPopups {
public:
    LobbyGameScreenPopups(std::shared_ptr<table::scene::IGameScreenPopups> inner,
                          std::shared_ptr<theme::PopupManager> popups)
        : ForwardingGameScreenPopups(std::move(inner)), popups_(std::move(popups)) {}
    void showHelp(const std::string& openPage) override {
        // The page travels as the popup's data. The wrapped object is not called, so one press
        // opens one popup.
        popups_->showPopup(theme::PopupClass::of<PopupHelpView>(), HelpPopupData{openPage});
    }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The lobby's first offer popups and its special-offer banner, over the market's popups.
// A wait for the market's textures holds this weakly: the set's load outlives a run
// that ends first, and then shows nothing.
class LobbyOfferPopups final : public IShowPopupBenefitOfferWallCommand,
                               public IShowPopupBenefitCommand,
                               public IPopupBenefit,
                               public std::enable_shared_from_this<LobbyOfferPopups> {
public:
    // Has to be owned by a shared_ptr, as in mapFeature, or weak_from_this gives an empty pointer
    // and the waits below would do nothing.
    explicit LobbyOfferPopups(inject::Injector& injector) : injector_(injector) {}
    void showPopupBenefitOfferWall(StepDone done) override {
        // If the popups are gone when the textures arrive, done is not called either: the step
        // simply ends with the run.
        market::whenMarketAssetsReady(injector_, [self = weak_from_this(), done = std::move(done)] {
            if (const auto popups = self.lock()) {
                // This lambda is not mutable, so its done is const and the command gets a copy.
                market::ShowPopupBenefitOfferWallCommand(popups->services()).execute(done);
            }
        });
    }
    void showPopupBenefit(StepDone done) override {
        // Mutable so that done can be moved into the command. The move empties the capture, which
        // makes this lambda good for a single call.
        market::whenMarketAssetsReady(injector_, [self = weak_from_this(), done = std::move(done)]() mutable {
            if (const auto popups = self.lock()) {
                market::ShowPopupBenefitCommand(popups->services()).execute(std::move(done));
            }
        });
    }
    void showPopupBenefit(const std::shared_ptr<app::MarketProductModel>& product) override {
        // The shared_ptr is captured by value, so the product stays alive through the wait even if
        // the banner has let go of it.
        market::whenMarketAssetsReady(injector_, [self = weak_from_this(), product] {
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
    inject::Injector& injector_;
};

}  // namespace

void mapFeature(inject::Injector& injector) {
    // A singleton because it is shared state: LobbyRateUsLevel writes the level into the same
    // object that others get from this injector.
    injector.map<RateUsData>().toSingleton();
    injector.map<RateUsService>().toSingleton();
    mapAs<table::IRateUs, RateUsService>(injector);
    mapAs<social::IRateUsData, RateUsService>(injector);
    // remap replaces a mapping that may already stand under this interface, so level-ups reach the
    // lobby's rate-us state.
    injector.remap<rewards::IRateUsLevel>().toSingleton<LobbyRateUsLevel>();

    // One instance serves the three table interfaces below, so they all act on the same lobby
    // state.
    injector.map<LobbyService>().toSingleton();
    mapAs<table::ILobbyService, LobbyService>(injector);
    mapAs<table::ICreateLobby, LobbyService>(injector);
    mapAs<table::IEntryPointPopups, LobbyService>(injector);

    injector.map<resources::DefaultAssetManager>(CreateLobbyCommand::LOBBY_ASSETS)
        .toFactory([](inject::Injector& i) -> std::shared_ptr<resources::DefaultAssetManager> {
            auto assets = i.getInstance<resources::AssetUtil>();
            // The aliasing constructor of shared_ptr: the result points at the lobby's manager but
            // shares ownership of the AssetUtil that contains it. Holding the manager thus keeps
            // its owner alive, and the manager is never deleted on its own.
            return {assets, &assets->lobbyAssetManager()};
        });
    // The sound service's taps: none in a run without one.
    injector.map<device::IClickFeedback>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<device::IClickFeedback> {
            // Null without a sound service, so users of the click feedback have to test it before
            // a call.
            return i.tryGetInstance<device::SoundService>();
        });
    // A singleton so that the running command, which this object owns, lives on after the caller
    // has dropped the interface it was started through.
    injector.map<LobbyDailyBonus>().toSingleton();
    mapAs<IBonusService, LobbyDailyBonus>(injector);
    mapAs<IShowDailyBonusCommand, LobbyDailyBonus>(injector);
    // The offer popups' steps and the special-offer popup: the market's.
    injector.map<LobbyOfferPopups>().toValue(std::make_shared<LobbyOfferPopups>(injector));
    mapAs<IShowPopupBenefitOfferWallCommand, LobbyOfferPopups>(injector);
    mapAs<IShowPopupBenefitCommand, LobbyOfferPopups>(injector);
    mapAs<IPopupBenefit, LobbyOfferPopups>(injector);
    // Neither exists in a run without a server: the bar then shows no player and no offers.
    injector.map<IOwnPlayer>().toFactory([](inject::Injector& i) -> std::shared_ptr<IOwnPlayer> {
        // Tests the user model before the adapter is built, because the adapter's constructor
        // fetches it with getInstance. serverService turns an InjectionError into null, so the
        // missing player becomes a null result and not an exception.
        if (!serverService<UserApplicationModel>(i)) {
            return nullptr;
        }
        return std::make_shared<LobbyOwnPlayer>(i);
    });
    injector.map<IMarketOffers>().toFactory([](inject::Injector& i) -> std::shared_ptr<IMarketOffers> {
        if (!serverService<market::MarketService>(i)) {
            return nullptr;
        }
        return std::make_shared<LobbyMarketOffers>(i);
    });
    injector.map<server::IServerClock>().toFactory([](inject::Injector& i) {
        return std::make_shared<server::ServerClock>(i.getInstance<CurrentDateTimeUtil>());
    });
    // The webcam wall's streams: none in a run without a server.
    injector.map<video::ILobbyVideoService>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<video::ILobbyVideoService> {
            return serverService<video::LobbyVideoService>(i);
        });
    injector.map<SettingsPopups>().toSingleton();
    // Hands out the same SettingsPopups that mapFeatureViews gives to the drawer.
    injector.remap<table::ISettingsPopup>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<table::ISettingsPopup> {
            return i.getInstance<SettingsPopups>();
        });
    // Neither exists in a run without a server: the account page then shows no player.
    injector.map<IOwnAccount>().toFactory([](inject::Injector& i) -> std::shared_ptr<IOwnAccount> {
        if (!serverService<UserApplicationModel>(i)) {
            return nullptr;
        }
        return std::make_shared<LobbyOwnAccount>(i);
    });

    // The mediator map comes from this injector, so it has to be mapped before mapFeature is
    // called.
    mapFeatureMediators(*injector.getInstance<inject::MediatorMap>());
}

void mapFeatureViews(inject::Injector& injector) {
    namespace ts = table::scene;
    // Fetched before the remap below: afterwards the interface leads to the new wrapper, and the
    // actions mapped earlier could no longer be reached. Each call of this function adds another
    // wrapper around the current one, so one call per wiring is enough.
    auto actions = injector.getInstance<ts::IGameSidePanelActions>();
    auto settings = injector.getInstance<SettingsPopups>();
    // toValue fixes the wrapper together with the actions found now. If the interface is mapped
    // anew later, the drawer loses its way to the lobby's settings.
    injector.remap<ts::IGameSidePanelActions>().toValue(
        std::make_shared<LobbySidePanelActions>(std::move(actions), std::move(settings)));
    // Same order for the help button: first take the current popups, then put the wrapper that
    // forwards to them in their place.
    auto screen = injector.getInstance<ts::IGameScreenPopups>();
    injector.remap<ts::IGameScreenPopups>().toValue(std::make_shared<LobbyGameScreenPopups>(
        std::move(screen), injector.getInstance<theme::PopupManager>()));
}

// Takes the map itself, so the pairs can be registered without the services of mapFeature. A new
// lobby view that needs a mediator gets its pair here, and both callers then have it.
void mapFeatureMediators(inject::MediatorMap& mediators) {
    mediators.map<LobbyView>().toMediator<LobbyViewMediator>();
    mediators.map<GameTypeView>().toMediator<GameTypeViewMediator>();
    mediators.map<LobbyWebCamView>().toMediator<LobbyWebCamViewMediator>();
    mediators.map<TopLobbyView>().toMediator<TopLobbyViewMediator>();
    mediators.map<BottomLobbyView>().toMediator<BottomLobbyViewMediator>();
    mediators.map<PopupExitGameView>().toMediator<PopupExitGameViewMediator>();
    mediators.map<PopupQuickGameView>().toMediator<PopupQuickGameViewMediator>();
    mediators.map<PopupQuickGameTablesView>().toMediator<PopupQuickGameTablesViewMediator>();
    mediators.map<RateUsPopup>().toMediator<RateUsPopupMediator>();
    mediators.map<PopupSettingsView>().toMediator<PopupSettingsViewMediator>();
    mediators.map<SettingsMediaView>().toMediator<SettingsMediaViewMediator>();
    mediators.map<SettingsGameView>().toMediator<SettingsGameViewMediator>();
    mediators.map<SettingsAccountView>().toMediator<SettingsAccountViewMediator>();
    mediators.map<PopupHelpView>().toMediator<PopupHelpViewMediator>();
}

}  // namespace qx::lobby
