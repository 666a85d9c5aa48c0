#include "app/wiring/LobbyWiring.h"

#include <cmath>

#include "app/root/MainViewContainer.h"
#include "app/startup/ErrorCommandHooks.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/GameScreenWiring.h"
#include "app/wiring/MadeOnce.h"
#include "app/wiring/UserAds.h"
#include "base/ApplicationProperties.h"
#include "base/RateUsData.h"
#include "base/market/MarketProductModel.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/SoundName.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "lobby/LobbyFeature.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/CreateLobbyCommand.h"
#include "lobby/service/LobbyService.h"
#include "lobby/service/ShowFirstLobbyPopupsCommand.h"
#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "market/model/MarketProducts.h"
#include "market/service/MarketService.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/net/IHttpClient.h"
#include "platform/scene/Stage.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/bonus/ShowDailyBonusCommand.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "social/realms/SocialService.h"
#include "table/scene/panel/IGameSidePanelActions.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/simulator/TestGameViewMediator.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "video/avatar/Avatar.h"
#include "video/avatar/AvatarEnvironment.h"
#include "video/service/LobbyVideoService.h"

namespace qx::app {

namespace {

// The daily bonus of the first popups: the rewards' own guard and command. A run
// without a server has no bonus service, so nothing is due there.
class LobbyDailyBonus final : public lobby::IBonusService, public lobby::IShowDailyBonusCommand {
public:
    explicit LobbyDailyBonus(inject::Injector& injector) : injector_(injector) {}
    bool isDailyBonusAvailable() const override {
        return lobby::serverService<rewards::BonusService>(injector_) &&
               rewards::DailyBonusAvailableGuard(injector_).approve();
    }
    void showDailyBonus(lobby::StepDone done) override {
        command_ = injector_.instantiate<rewards::ShowDailyBonusCommand>();
        command_->registerCompleteCallback(
            [done = std::move(done)](const inject::CommandOutcome& outcome) { done(outcome.success); });
        command_->execute();
    }

private:
    inject::Injector& injector_;
    std::unique_ptr<rewards::ShowDailyBonusCommand> command_;
};

// The lobby screen of the main view container, found on the stage when asked.
class LobbyScreens final : public lobby::IMainViewContainer {
public:
    explicit LobbyScreens(inject::Injector& injector) : stage_(injector.tryGetInstance<scene::Stage>()) {}
    bool hasLobbyView() const override {
        const MainViewContainer* main = stage_ ? find(*stage_) : nullptr;
        return main && main->lobbyView();
    }

private:
    static const MainViewContainer* find(const scene::Node& node) {
        if (const auto* main = dynamic_cast<const MainViewContainer*>(&node)) {
            return main;
        }
        for (std::size_t i = 0; i < node.numChildren(); ++i) {
            if (const scene::Node* child = node.childAt(i)) {
                if (const auto* main = find(*child)) {
                    return main;
                }
            }
        }
        return nullptr;
    }
    std::shared_ptr<scene::Stage> stage_;
};

class LobbyAssetManager final : public lobby::ILobbyAssetManager {
public:
    explicit LobbyAssetManager(inject::Injector& injector)
        : assets_(injector.getInstance<resources::AssetUtil>()),
          commands_(injector.getInstance<inject::DirectCommandMap>()) {}
    async::Promise<void> load() override { return assets_->lobbyAssetManager().load(*commands_); }

private:
    std::shared_ptr<resources::AssetUtil> assets_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
};

// Start-up's message for assets that do not load, with its restart.
class AssetsLoadErrorPath final : public lobby::IAssetsLoadErrorPath {
public:
    explicit AssetsLoadErrorPath(inject::Injector& injector)
        : commands_(injector.getInstance<inject::DirectCommandMap>()) {}
    void assetsLoadError() override { commands_->map<AssetsLoadErrorCommandHook>().execute(); }

private:
    std::shared_ptr<inject::DirectCommandMap> commands_;
};

class ClickFeedback final : public lobby::IClickFeedback {
public:
    explicit ClickFeedback(inject::Injector& injector)
        : sound_(injector.tryGetInstance<device::SoundService>()),
          vibration_(injector.tryGetInstance<device::VibrationManager>()) {}
    void vibroClick() override {
        if (sound_) {
            sound_->vibroClick();
        }
    }
    void vibroMarket() override {
        if (sound_) {
            sound_->playSound(device::SoundName::MARKET);
        }
        if (vibration_) {
            vibration_->vibrate(device::VibrationSignal::CLICK);
        }
    }

private:
    std::shared_ptr<device::SoundService> sound_;
    std::shared_ptr<device::VibrationManager> vibration_;
};

// The signed-in player for the top bar: the user model, its balances and levels, and
// its avatar. Made only in a run with a player.
class LobbyOwnPlayer final : public lobby::IOwnPlayer {
public:
    explicit LobbyOwnPlayer(inject::Injector& injector)
        : injector_(injector),
          me_(injector.getInstance<UserApplicationModel>()),
          currencies_(injector.getInstance<table::IOwnCurrencies>()),
          levels_(lobby::serverService<rewards::LevelAndStatusService>(injector)) {}
    std::string nickname() const override { return me_->nickName(); }
    double pokerLevel() const override { return me_->profile().pokerLevel(); }
    lobby::LevelProgress levelProgress() const override {
        const double experience = me_->profile().experience();
        if (!levels_ || std::isnan(experience)) {
            return {0, 1};  // nothing known yet: an empty bar (an empty range is the top level's full one)
        }
        const auto vo = levels_->getUserLevelProgress(static_cast<std::int32_t>(experience));
        return {static_cast<double>(vo.progress), static_cast<double>(vo.required)};
    }
    double currencyAmount(int currencyId) const override {
        return currencies_->getCurrencyAmountById(currencyId);
    }
    sigc::connection addUpdateCurrencyListener(std::function<void(int)> listener) override {
        return currencies_->addUpdateCurrencyListener(std::move(listener));
    }
    sigc::connection onExperience(std::function<void()> listener) override {
        return me_->profile().updateExperienceSignal().connect(std::move(listener));
    }
    sigc::connection onPokerLevel(std::function<void()> listener) override {
        return me_->profile().updatePokerLevelSignal().connect(std::move(listener));
    }
    sigc::connection onNickname(std::function<void()> listener) override {
        return me_->profile().updateNicknameSignal().connect(std::move(listener));
    }
    std::unique_ptr<qx::scene::Node> makeAvatar(double side) override {
        // The photo comes over the network: a run without one shows no avatar.
        if (!injector_.hasMapping<net::IHttpClient>()) {
            return nullptr;
        }
        auto assets = injector_.getInstance<resources::AssetUtil>();
        auto texts = injector_.getInstance<locale::ILocaleUtil>();
        video::AvatarEnvironment environment;
        environment.assets = assets.get();
        environment.textures = assets.get();
        environment.juggler = injector_.getInstance<motion::Juggler>().get();
        environment.runtime = injector_.getInstance<runtime::IRuntime>().get();
        environment.phrase = [texts](const std::string& key) { return texts->getPhrase(key); };
        environment.logger = injector_.getInstanceFor<logging::ILogger>(
            inject::InjectionTarget(typeid(video::AvatarEnvironment)));
        environment.stageHeight = qx::scene::Stage::kLogicalHeight;
        auto avatar = std::make_unique<video::Avatar>(environment, side, side);
        avatar->updateUser(me_);
        return avatar;
    }

private:
    inject::Injector& injector_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<table::IOwnCurrencies> currencies_;
    std::shared_ptr<rewards::LevelAndStatusService> levels_;
};

class LobbyProfilePopups final : public lobby::IProfilePopups {
public:
    explicit LobbyProfilePopups(inject::Injector& injector) : injector_(injector) {}
    void showOwnProfile() override {
        auto me = lobby::serverService<UserApplicationModel>(injector_);
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (me && popups) {
            popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                              profile::UserProfilePopupData{me, std::nullopt});
        }
    }

private:
    inject::Injector& injector_;
};

// The market's offers for the banners, over the market service of the run.
class LobbyMarketOffers final : public lobby::IMarketOffers {
public:
    explicit LobbyMarketOffers(inject::Injector& injector)
        : market_(injector.getInstance<market::MarketService>()) {}
    async::Promise<void> initMarket() override { return market_->initMarket(); }
    Product firstOffer(app::MarketOfferType type) const override {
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

class LobbyServerClock final : public lobby::IServerClock {
public:
    explicit LobbyServerClock(inject::Injector& injector)
        : clock_(injector.getInstance<CurrentDateTimeUtil>()) {}
    double serverNow() const override {
        return clock_->isSynchronized() ? clock_->getServerDateTime() : clock_->getClientUTCDateTime();
    }

private:
    std::shared_ptr<CurrentDateTimeUtil> clock_;
};

// The ads' rewarded-video view step and the pause settings of the properties.
class LobbyRewardedVideos final : public lobby::IRewardedVideos {
public:
    explicit LobbyRewardedVideos(inject::Injector& injector)
        : injector_(injector), properties_(injector.tryGetInstance<ApplicationProperties>()) {}
    // The ads are found at the tap: the lobby does not keep them past the run's end.
    void watchRewardedVideo() override {
        if (auto ads = injector_.tryGetInstance<UserAds>()) {
            ads->watchRewardedVideo();
        }
    }
    device::RewardedVideoSettings settings() const override {
        return properties_ ? device::RewardedVideoSettings::fromProperties(*properties_)
                           : device::RewardedVideoSettings{};
    }

private:
    inject::Injector& injector_;
    std::shared_ptr<ApplicationProperties> properties_;
};

// A level-up of the level service makes the rate-us prompt due on the run's state.
class LobbyRateUsLevel final : public rewards::IRateUsLevel {
public:
    explicit LobbyRateUsLevel(inject::Injector& injector) : data_(injector.getInstance<RateUsData>()) {}
    void setPokerLevel(int level) override { data_->setPokerLevel(level); }

private:
    std::shared_ptr<RateUsData> data_;
};

// The own account as the settings' account page sees it.
class LobbyOwnAccount final : public lobby::IOwnAccount {
public:
    explicit LobbyOwnAccount(inject::Injector& injector)
        : me_(injector.getInstance<UserApplicationModel>()),
          currencies_(injector.getInstance<table::IOwnCurrencies>()),
          social_(lobby::serverService<social::SocialService>(injector)) {}
    std::string globalUserId() const override { return me_->globalUserId(); }
    std::string nickname() const override { return me_->nickName(); }
    bool freeNickChange() const override { return me_->freeNickChange(); }
    bool allowOpenProfile() const override { return me_->profile().allowOpenProfile(); }
    std::string realm() const override { return social_ ? social_->realm() : std::string(); }
    bool isCurrencyAvailable(int currencyId, double amount) const override {
        return currencies_->getCurrencyAmountById(currencyId) >= amount;
    }
    void changeNickName(const std::string& name) override { me_->changeNickName(name); }
    void changeAnonymity(bool anonymous) override { me_->changeAnonymity(anonymous); }
    sigc::connection onNickname(std::function<void()> listener) override {
        return me_->profile().updateNicknameSignal().connect(std::move(listener));
    }
    sigc::connection addUpdateCurrencyListener(std::function<void()> listener) override {
        return currencies_->addUpdateCurrencyListener([listener = std::move(listener)](int) { listener(); });
    }

private:
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<table::IOwnCurrencies> currencies_;
    std::shared_ptr<social::SocialService> social_;
};

// The settings popup of the lobby's bottom bar, and its closing by the simulator's page.
class SettingsPopups final : public lobby::ISettingsPopups, public table::ISettingsPopup {
public:
    explicit SettingsPopups(inject::Injector& injector)
        : popups_(injector.getInstance<theme::PopupManager>()) {}
    void showPopupSettingsView() override {
        popups_->showPopup(theme::PopupClass::of<lobby::PopupSettingsView>());
    }
    void close() override { popups_->closeByClass(theme::PopupClass::of<lobby::PopupSettingsView>()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The table's drawer opens the settings popup; the rest as mapped before.
class LobbySidePanelActions final : public table::scene::IGameSidePanelActions {
public:
    LobbySidePanelActions(std::shared_ptr<table::scene::IGameSidePanelActions> others,
                          std::shared_ptr<SettingsPopups> settings)
        : others_(std::move(others)), settings_(std::move(settings)) {}
    void movePlayerAway(const table::PokerGameModelPtr& game) override { others_->movePlayerAway(game); }
    void logEvent(const std::string& name) override { others_->logEvent(name); }
    void showMarket(const std::string& page) override { others_->showMarket(page); }
    void showPopup(const std::string& popupClass) override {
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
class LobbyGameScreenPopups final : public table::scene::IGameScreenPopups {
public:
    LobbyGameScreenPopups(std::shared_ptr<table::scene::IGameScreenPopups> inner,
                          std::shared_ptr<theme::PopupManager> popups)
        : inner_(std::move(inner)), popups_(std::move(popups)) {}
    bool isGamePopupShowing() const override { return inner_->isGamePopupShowing(); }
    void closeGamePopup() override { inner_->closeGamePopup(); }
    void showGamePopup(std::optional<int> minBlind) override { inner_->showGamePopup(minBlind); }
    bool isInformerShowing() const override { return inner_->isInformerShowing(); }
    void closeInformer() override { inner_->closeInformer(); }
    void showInformer(std::optional<std::string> openPage) override {
        inner_->showInformer(std::move(openPage));
    }
    std::optional<std::string> informerLastOpenPage() const override {
        return inner_->informerLastOpenPage();
    }
    void showHelp(const std::string& openPage) override {
        popups_->showPopup(theme::PopupClass::of<lobby::PopupHelpView>(), lobby::HelpPopupData{openPage});
    }
    void showGiftsShop(int tableId) override { inner_->showGiftsShop(tableId); }
    std::size_t popupsCount() const override { return inner_->popupsCount(); }
    bool isMarketShowed() const override { return inner_->isMarketShowed(); }
    sigc::connection addPopupOpenListener(std::function<void()> listener) override {
        return inner_->addPopupOpenListener(std::move(listener));
    }

private:
    std::shared_ptr<table::scene::IGameScreenPopups> inner_;
    std::shared_ptr<theme::PopupManager> popups_;
};

// The lobby video service under the webcam wall's name for it.
class LobbyWallStreams final : public lobby::ILobbyVideoService {
public:
    explicit LobbyWallStreams(inject::Injector& injector)
        : service_(injector.getInstance<video::LobbyVideoService>()) {}
    void openConnections() override { service_->openConnections(); }
    void closeConnections() override { service_->closeConnections(); }
    void disposeConnections() override { service_->disposeConnections(); }
    std::optional<video::StreamContract> getStreamAdditionalDataByName(
        const std::string& name) const override {
        return service_->getStreamAdditionalDataByName(name);
    }
    void playStreamByName(const std::string& name) override { service_->playStreamByName(name); }
    void stopStreamByName(const std::string& name) override { service_->stopStreamByName(name); }
    void addStreamListener(video::IStreamListener* listener) override {
        service_->addStreamListener(listener);
    }
    void removeStreamListener(video::IStreamListener* listener) override {
        service_->removeStreamListener(listener);
    }

private:
    std::shared_ptr<video::LobbyVideoService> service_;
};

// The wall's players: the user registry, the signed-in user's respects, and the popups
// the seats' avatar menu opens (the profile, the gift shop, the market, the complaint).
class LobbyWallPlayers final : public lobby::IWebCamPlayers {
public:
    explicit LobbyWallPlayers(inject::Injector& injector)
        : users_(injector.getInstance<UserService>()),
          me_(injector.getInstance<UserApplicationModel>()),
          seats_(injector.getInstance<table::scene::ISeatPopups>()) {}
    std::shared_ptr<UserBaseModel> getOrCreateUserBaseModel(const std::string& globalUserId) override {
        return users_->getOrCreateUserBaseModel(globalUserId);
    }
    void releaseUser(const UserBaseModel& user) override { users_->releaseUser(&user); }
    double availableRespectsAmount() const override { return me_->availableRespectsAmount(); }
    void showUserProfile(const std::shared_ptr<UserBaseModel>& user) override {
        seats_->showUserProfile(user);
    }
    void showGiftsShop(const std::shared_ptr<UserBaseModel>& user) override { seats_->showGiftsShop(user); }
    void showMarketExchange(int currencyId) override {
        seats_->showMarket(table::scene::ISeatPopups::MARKET_EXCHANGE, currencyId);
    }
    void showClaimVideo(const std::string& globalUserId, std::int64_t tableId,
                        qx::scene::Bitmap snapshot) override {
        seats_->showClaimVideo(globalUserId, static_cast<int>(tableId), std::move(snapshot));
    }

private:
    std::shared_ptr<UserService> users_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<table::scene::ISeatPopups> seats_;
};

}  // namespace

void mapLobbyWiring(inject::Injector& injector) {
    injector.map<RateUsData>().toSingleton();
    injector.map<lobby::RateUsService>().toSingleton();
    mapAs<table::IRateUs, lobby::RateUsService>(injector);
    mapAs<social::IRateUsData, lobby::RateUsService>(injector);
    injector.remap<rewards::IRateUsLevel>().toSingleton<LobbyRateUsLevel>();

    injector.map<lobby::LobbyService>().toSingleton();
    mapAs<table::ILobbyService, lobby::LobbyService>(injector);
    mapAs<table::ICreateLobby, lobby::LobbyService>(injector);
    mapAs<table::IEntryPointPopups, lobby::LobbyService>(injector);

    injector.map<lobby::LobbyAssets>().toFactory([](inject::Injector& i) {
        auto assets = i.getInstance<resources::AssetUtil>();
        auto made = std::make_shared<lobby::LobbyAssets>(
            lobby::LobbyAssets{assets.get(), &assets->lobbyAssetManager(), assets->scaleFactor(),
                               &assets->marketAssetManager()});
        if (auto metrics = i.tryGetInstance<GameScreenMetrics>(); metrics && *metrics) {
            made->sideInset = (*metrics)().sideIndent();
        }
        return made;
    });
    injector.map<lobby::ILobbyAssetManager>().toSingleton<LobbyAssetManager>();
    injector.map<lobby::IMainViewContainer>().toSingleton<LobbyScreens>();
    injector.map<lobby::IAssetsLoadErrorPath>().toSingleton<AssetsLoadErrorPath>();
    injector.map<lobby::IClickFeedback>().toSingleton<ClickFeedback>();
    injector.map<LobbyDailyBonus>().toSingleton();
    mapAs<lobby::IBonusService, LobbyDailyBonus>(injector);
    mapAs<lobby::IShowDailyBonusCommand, LobbyDailyBonus>(injector);
    // The offer popups' steps and the special-offer popup: MarketWiring.
    // Neither exists in a run without a server: the bar then shows no player and no offers.
    injector.map<lobby::IOwnPlayer>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<lobby::IOwnPlayer> {
            if (!lobby::serverService<UserApplicationModel>(i) ||
                !lobby::serverService<table::IOwnCurrencies>(i)) {
                return nullptr;
            }
            return std::make_shared<LobbyOwnPlayer>(i);
        });
    injector.map<lobby::IProfilePopups>().toSingleton<LobbyProfilePopups>();
    injector.map<lobby::IMarketOffers>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<lobby::IMarketOffers> {
            if (!lobby::serverService<market::MarketService>(i)) {
                return nullptr;
            }
            return std::make_shared<LobbyMarketOffers>(i);
        });
    injector.map<lobby::IServerClock>().toSingleton<LobbyServerClock>();
    // The webcam wall's streams and players: none in a run without a server.
    injector.map<lobby::ILobbyVideoService>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<lobby::ILobbyVideoService> {
            if (!lobby::serverService<video::LobbyVideoService>(i)) {
                return nullptr;
            }
            return std::make_shared<LobbyWallStreams>(i);
        });
    injector.map<lobby::IWebCamPlayers>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<lobby::IWebCamPlayers> {
            if (!lobby::serverService<UserService>(i) || !lobby::serverService<UserApplicationModel>(i)) {
                return nullptr;
            }
            return std::make_shared<LobbyWallPlayers>(i);
        });
    injector.map<lobby::IRewardedVideos>().toFactory(
        [](inject::Injector& i) { return std::make_shared<LobbyRewardedVideos>(i); });
    injector.map<SettingsPopups>().toSingleton();
    mapAs<lobby::ISettingsPopups, SettingsPopups>(injector);
    injector.remap<table::ISettingsPopup>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<table::ISettingsPopup> {
            return i.getInstance<SettingsPopups>();
        });
    // Neither exists in a run without a server: the account page then shows no player.
    injector.map<lobby::IOwnAccount>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<lobby::IOwnAccount> {
            if (!lobby::serverService<UserApplicationModel>(i) ||
                !lobby::serverService<table::IOwnCurrencies>(i)) {
                return nullptr;
            }
            return std::make_shared<LobbyOwnAccount>(i);
        });

    mapStepCommand<lobby::CreateLobbyCommand>(injector, step::CREATE_LOBBY);
    mapStepCommand<lobby::ShowFirstLobbyPopupsCommand>(injector, step::SHOW_FIRST_LOBBY_POPUPS);
    lobby::mapLobbyMediators(*injector.getInstance<inject::MediatorMap>());
}

void mapLobbyTablePopups(inject::Injector& injector) {
    namespace ts = table::scene;
    auto actions = injector.getInstance<ts::IGameSidePanelActions>();
    auto settings = injector.getInstance<SettingsPopups>();
    injector.remap<ts::IGameSidePanelActions>().toValue(
        std::make_shared<LobbySidePanelActions>(std::move(actions), std::move(settings)));
    auto screen = injector.getInstance<ts::IGameScreenPopups>();
    injector.remap<ts::IGameScreenPopups>().toValue(std::make_shared<LobbyGameScreenPopups>(
        std::move(screen), injector.getInstance<theme::PopupManager>()));
}

}  // namespace qx::app
