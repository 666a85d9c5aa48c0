/*
 * Builds the table's game screen and binds the services its views and mediators ask for.
 * mapGameScreenWiring records singletons, factories and view-to-mediator pairs; the factories run
 * later, when a seat or a table view shows. createGameScreen then takes the one TableScene of the
 * run, which holds the shared services, makes the screen, its side panel and their logic, and
 * hands all of them to the returned drawers. Rooms are made afterwards, when the screen calls back
 * into the TableScene. Services that may come late or be absent are looked up at the moment of
 * use.
 */
#include "app/wiring/GameScreenWiring.h"

#include <cmath>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "app/wiring/MadeOnce.h"
#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/Analytics.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/motion/Juggler.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Toolkit.h"
#include "resources/AssetUtil.h"
#include "server/providers/IGameProvider.h"
#include "server/session/KeepAliveService.h"
#include "table/model/flow/TableServices.h"
#include "table/model/players/IPokerUserService.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/CardsFactory.h"
#include "table/scene/chips/ChipsFactory.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/controls/ActionPanelViewMediator.h"
#include "table/scene/panel/GameSidePanelControl.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/panel/PanelMappings.h"
#include "table/scene/screen/GameRoomMediator.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/scene/screen/GameScreenPopups.h"
#include "table/scene/screen/NewGameViewMediator.h"
#include "table/scene/screen/ScreenAdapters.h"
#include "table/scene/screen/ScreenMediators.h"
#include "table/scene/seat/SeatMediators.h"
#include "table/scene/seat/SeatOwnUser.h"
#include "table/scene/seat/SeatPopups.h"
#include "table/scene/table/MetaTable.h"
#include "table/scene/table/TableLayouts.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/game/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "tourney/TourneyFeature.h"
#include "tourney/view/tourneyPanel/PanelTourneyInfoView.h"
#include "users/profile/UserApplicationModel.h"
#include "video/avatar/AvatarEnvironment.h"
#include "video/avatar/AvatarGiftViewMediator.h"
#include "video/avatar/AvatarMediator.h"
#include "video/avatar/GameAvatarMediator.h"
#include "video/avatar/ResourceGiftUrls.h"
#include "video/avatar/VideoFrame.h"
#include "video/service/KeepAliveMeasure.h"
#include "video/service/TableVideoService.h"

namespace qx::app {

namespace {

namespace ts = table::scene;
using inject::Injector;

constexpr const char* RESPECT_ICON = "respect_currency";
constexpr const char* PLATE_CHIPS = "market_chips_4";

// The target type goes along with the request, so the logger is resolved for the class that will
// write with it and not for this wiring.
logging::LoggerPtr loggerOf(Injector& injector, std::type_index type) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(type));
}

// The instance of T that a mapping of the run must give (the shell maps the scene's
// implementations behind the resources' interfaces).
template <class T, class From>
std::shared_ptr<T> sceneInstance(Injector& injector, const char* what) {
    // Asks by the resources' interface and then casts to the scene's richer type. The cast gives
    // null also when the interface is mapped to a class that is no T, so the error below covers a
    // wrong mapping as well as a missing one.
    auto made = std::dynamic_pointer_cast<T>(injector.getInstance<From>());
    if (!made) {
        throw std::logic_error(std::string("the table scene's ") + what + " is not mapped");
    }
    return made;
}

// A Boolean setting; one never stored is on.
bool settingOn(const device::SettingsManager& settings, const char* name) {
    // Only a stored false turns the setting off: false gives "not a Boolean" false or value false,
    // so off. A missing value, or one of another type, is no Boolean and gives on.
    const auto& value = settings.getSettingValue(name);
    return !value.isBool() || value.asBool();
}

// The returned function shares ownership of the settings and reads them at each call, so a change
// made by the player takes effect in seats and boards that already exist.
std::function<bool()> comboSetting(std::shared_ptr<device::SettingsManager> settings) {
    return [settings = std::move(settings)] { return settingOn(*settings, device::SettingName::COMBO_ON); };
}

// Through the device's vibration service, found at each request (the manager lets a
// vibration through only while the application is active and the setting allows).
std::function<void(int ms)> vibrationOf(Injector& injector) {
    return [&injector](int ms) {
        if (auto vibration = injector.tryGetInstance<device::VibrationManager>()) {
            vibration->vibrate(ms);
        }
    };
}

// The table's animations and seats play through the application's sound service.
class TableSounds final : public ts::ISoundEffects {
public:
    // Looked up once, when the singleton is made; without a sound service at that time the table
    // stays silent for the whole run. Both methods test for that.
    explicit TableSounds(Injector& injector) : sound_(injector.tryGetInstance<device::SoundService>()) {}
    void playSound(const std::string& name, int loops, bool allowMultiple) override {
        if (sound_) {
            sound_->playSound(name, loops, allowMultiple);
        }
    }
    void stopSound(const std::string& name) override {
        if (sound_) {
            sound_->stopSound(name);
        }
    }

private:
    std::shared_ptr<device::SoundService> sound_;
};

// Show and Muck, and the staff's seat request, through the game provider of the
// server's wiring; a run without a server sends nothing.
class ServerTableRequests final : public ts::IShowCardsService, public ts::IStaffRequests {
public:
    // The server's presence is tested at each request by its mapping, so this object may be made
    // before the server is wired.
    explicit ServerTableRequests(Injector& injector) : injector_(injector) {}
    void showCards(bool show) override {
        // The test comes before the player action service is requested, so that service is not
        // asked for at all in a run without a server.
        if (injector_.hasMapping<server::IGameProvider>()) {
            injector_.getInstance<table::IPlayerActionService>()->showCards(show);
        }
    }
    void definePlayersPlaces(int gameTableId,
                             std::function<void(const std::optional<std::string>&)> result) override {
        // Without a provider the result function is dropped uncalled, so a caller must not wait
        // for an answer before it goes on.
        if (injector_.hasMapping<server::IGameProvider>()) {
            ts::GameProviderStaffRequests(injector_.getInstance<server::IGameProvider>())
                .definePlayersPlaces(gameTableId, std::move(result));
        }
    }

private:
    Injector& injector_;
};

// What every room and screen of the run is made with: the seats' and the table's
// services over the run's assets, metrics, card and chip pools and juggler, and the
// neighbours of the screen's and the room's logic. Made at the first game screen,
// once the resources are in.
class TableScene final : public ts::IGameRoomParts {
public:
    // Takes nearly everything as required, so all of these must be mapped before the first game
    // screen. The chip factory, the avatars and the seats' services are built from the members set
    // before them, and these receive references and bare pointers; the shared pointers kept here
    // are what keeps those valid.
    explicit TableScene(Injector& injector)
        : injector_(injector),
          runtime_(injector.getInstance<runtime::IRuntime>()),
          juggler_(injector.getInstance<motion::Juggler>()),
          toolkit_(injector.getInstance<ui::Toolkit>()),
          assets_(injector.getInstance<resources::AssetUtil>()),
          texts_(injector.getInstance<locale::ILocaleUtil>()),
          bus_(injector.getInstance<IQXEventDispatcher>()),
          relaxed_(injector.getInstance<inject::RelaxedEventMap>()),
          commands_(injector.getInstance<inject::DirectCommandMap>()),
          keys_(injector.getInstance<PriorityKeyDownEventDispatcher>()),
          users_(injector.getInstance<table::IPokerUserService>()),
          popups_(injector.getInstance<ts::IGameScreenPopups>()),
          chat_(injector.getInstance<ts::IChatUserService>()),
          criteria_(injector.getInstance<table::ITableCriteriaFactory>()),
          clock_(injector.getInstance<CurrentDateTimeUtil>()),
          settings_(injector.getInstance<device::SettingsManager>()),
          metrics_(sceneInstance<ts::IGameObjectDescriptor, resources::IGameObjectDescriptor>(injector,
                                                                                              "metrics")),
          cards_(sceneInstance<ts::CardsFactory, resources::ICardsFactory>(injector, "cards")),
          tweens_(injector.getInstance<ts::ITweenFactory>()),
          video_(injector.getInstance<video::VideoFrameServices>()),
          sounds_(injector.getInstance<ts::ISoundEffects>()),
          chips_(*assets_, *tweens_, *runtime_, *metrics_),
          avatars_(avatarsOf(injector)),
          seats_{
              *toolkit_,
              avatars_,
              *assets_,
              *metrics_,
              *tweens_,
              *cards_,
              chips_,
              *juggler_,
              *sounds_,
              ts::avatarProgressArt(*assets_),
              [assets = assets_.get()](double w, double h) { return assets->getAvatarProgressUnderBg(w, h); },
              keys_.get(),
              loggerOf(injector, typeid(ts::PlaceView))},
          layouts_(*metrics_, ts::embeddedTableLayouts()),
          requests_(injector.getInstance<ServerTableRequests>()),
          roomRequests_(*commands_),
          respects_(std::make_shared<ts::RespectIconPool>()) {}

    // The table image is passed as a function and fetched when the view wants it, while the
    // plate's texture is looked up now. A market set loaded later therefore dresses only the table
    // views made after it.
    std::unique_ptr<ts::NewTableView> makeTableView() override {
        return std::make_unique<ts::NewTableView>(ts::TableViewServices{
            seats_, *runtime_, [assets = assets_.get()] { return assets->getTableImage(); },
            // The market set, when loaded, dresses the pot plate.
            assets_->marketAssetManager().getTexture(PLATE_CHIPS), phraseWith(),
            [runtime = runtime_.get()] { return runtime->isActive(); }});
    }

    // The layout is made here because the caller gets a plain node back and could no longer call
    // createActionLayout on it.
    std::unique_ptr<qx::scene::Node> makeActionPanel(double height, double right) override {
        auto panel = std::make_unique<ts::ActionPanelView>(*assets_, text());
        panel->createActionLayout(height, right);
        return panel;
    }

    std::unique_ptr<qx::scene::Node> makeTourneyPanel() override {
        return std::make_unique<tourney::PanelTourneyInfoView>(*assets_, qx::scene::Stage::kLogicalHeight);
    }

    // A new image for each call over the texture looked up under the same name.
    std::unique_ptr<qx::scene::Image> makeRespectIcon() override {
        return std::make_unique<qx::scene::Image>(assets_->getTexture(RESPECT_ICON));
    }

    // A room with its logic, as the screen makes them.
    std::unique_ptr<ts::GameRoom> makeRoom(const ts::ScreenMetrics& metrics) {
        // The room receives this object as its source of parts and calls the make methods above
        // through it, so the scene must outlive the room. The pool of respect icons is shared by
        // all rooms made here.
        auto room = std::make_unique<ts::GameRoom>(
            ts::GameRoomServices{metrics, *toolkit_, *this, layouts_, *juggler_, respects_, phraseWith()});
        // The logic refers to the room and the room owns the logic, so the two go together. The
        // functions passed to it capture bare pointers whose owners are members of this scene.
        room->keep(std::make_unique<ts::GameRoomMediator>(
            *room,
            ts::GameRoomMediator::Services{
                *bus_, *relaxed_, *users_, roomRequests_, *popups_, *runtime_, *juggler_,
                [clock = clock_.get()] { return clock->getServerDateTime(); },
                [settings = settings_.get()] { return settingOn(*settings, device::SettingName::REBUY_ON); },
                phraseWith(), loggerOf(injector_, typeid(ts::GameRoomMediator))}));
        return room;
    }

    // The function that makes rooms captures self as a shared pointer and so keeps the scene alive
    // for as long as it exists itself. The metrics are copied into it, which gives each room the
    // sizes its screen was made with.
    ts::NewGameViewServices screenServices(const ts::ScreenMetrics& metrics,
                                           const std::shared_ptr<TableScene>& self) {
        return {metrics,         *toolkit_, *assets_,
                *runtime_,       *juggler_, [self, metrics] { return self->makeRoom(metrics); },
                messageButton(), text()};
    }

    // The stakes and the VIP state go in as functions, so the logic sees their current values at
    // each question. The analytics tracker is taken once and may be null.
    std::unique_ptr<ts::NewGameViewMediator> screenLogic(ts::NewGameView& screen) {
        return std::make_unique<ts::NewGameViewMediator>(
            screen, ts::NewGameViewMediator::Services{
                        *bus_, *relaxed_, *keys_, *popups_, *requests_, *chat_, *criteria_,
                        [this]() -> const table::StakeLevels& { return stakeLevels(); },
                        [this] { return ownIsVip(); },
                        [runtime = runtime_.get()] {
                            // Milliseconds to seconds. The cast comes before the division to keep
                            // the fraction: 1500 gives 1.5, where whole-number division would give
                            // 1.
                            return static_cast<double>(runtime->wallClockMilliseconds()) / 1000;
                        },
                        injector_.tryGetInstance<device::IAnalyticsTracker>().get(),
                        loggerOf(injector_, typeid(ts::NewGameViewMediator))});
    }

private:
    // The notifications' message button, when they are mapped.
    std::function<std::unique_ptr<qx::scene::Node>()> messageButton() {
        using MakeButton = std::function<std::unique_ptr<qx::scene::Node>()>;
        // The mapped instance is itself a function that makes the button, found by name. When it
        // is not mapped an empty function is returned, which must be tested before it is called.
        const auto made = injector_.tryGetInstance<MakeButton>("NotificationEnterView");
        return made ? *made : MakeButton();
    }

    // Called from the constructor's initialiser list, so it may read only members declared above
    // avatars_. It uses the assets, the juggler, the runtime, the texts and the video services,
    // all of which stand before it.
    video::AvatarEnvironment avatarsOf(Injector& injector) {
        video::AvatarEnvironment avatars;
        // The one asset object fills two roles here, as the source of assets and as the source of
        // textures.
        avatars.assets = assets_.get();
        avatars.textures = assets_.get();
        avatars.juggler = juggler_.get();
        avatars.runtime = runtime_.get();
        avatars.phrase = text();
        avatars.logger = loggerOf(injector, typeid(video::AvatarEnvironment));
        avatars.video = video_.get();
        avatars.stageHeight = qx::scene::Stage::kLogicalHeight;
        return avatars;
    }
    std::function<std::string(const std::string&)> text() const {
        return [texts = texts_.get()](const std::string& key) { return texts->getPhrase(key); };
    }
    std::function<std::string(const std::string&, const std::vector<std::string>&)> phraseWith() const {
        // The parameters are turned into phrase values in the order given, so the phrase's places
        // must be filled in that same order: "5" and "10" become the first and the second value.
        return [texts = texts_.get()](const std::string& key, const std::vector<std::string>& params) {
            locale::PhraseValues values;
            for (const auto& p : params) {
                values.emplace_back(p);
            }
            return texts->getPhraseWith(key, values);
        };
    }
    const table::StakeLevels& stakeLevels() {
        // The method returns a reference, so the empty fallback has to be static; a local one
        // would be gone on return. While no blinds service is mapped, callers see an empty set of
        // levels.
        static const table::StakeLevels none;
        const auto blinds = injector_.tryGetInstance<table::IGameInfoService>();
        return blinds ? blinds->stakeLevels() : none;
    }
    // Without a signed-in user the answer is false, not an error.
    bool ownIsVip() {
        const auto me = injector_.tryGetInstance<UserApplicationModel>();
        return me && me->isVIP();
    }

    // The order of these members matters: C++ initialises them as declared, not as listed in the
    // constructor. Services come first, then chips_, avatars_ and seats_, each using those above
    // it; moving seats_ up, for instance, would hand it an avatar environment not yet built.
    Injector& injector_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<motion::Juggler> juggler_;
    std::shared_ptr<ui::Toolkit> toolkit_;
    std::shared_ptr<resources::AssetUtil> assets_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<inject::RelaxedEventMap> relaxed_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<table::IPokerUserService> users_;
    std::shared_ptr<ts::IGameScreenPopups> popups_;
    std::shared_ptr<ts::IChatUserService> chat_;
    std::shared_ptr<table::ITableCriteriaFactory> criteria_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::shared_ptr<device::SettingsManager> settings_;
    std::shared_ptr<ts::IGameObjectDescriptor> metrics_;
    std::shared_ptr<ts::CardsFactory> cards_;
    std::shared_ptr<ts::ITweenFactory> tweens_;
    std::shared_ptr<video::VideoFrameServices> video_;
    std::shared_ptr<ts::ISoundEffects> sounds_;
    ts::ChipsFactory chips_;
    video::AvatarEnvironment avatars_;
    ts::PlaceViewServices seats_;
    ts::MetaTableFactory layouts_;
    std::shared_ptr<ServerTableRequests> requests_;
    ts::DirectRoomRequests roomRequests_;
    std::shared_ptr<ts::RespectIconPool> respects_;
};

// A mapped metrics function takes precedence, provided it is not empty. Otherwise the stage's
// present width and height are used and the remaining metrics keep their defaults.
ts::ScreenMetrics screenMetricsOf(Injector& injector) {
    if (const auto metrics = injector.tryGetInstance<GameScreenMetrics>(); metrics && *metrics) {
        return (*metrics)();
    }
    const auto stage = injector.getInstance<qx::scene::Stage>();
    return {static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())};
}

}  // namespace

// Nothing of the table is made in this call; it records how to make things. The factories hold the
// run's injector by reference, so it must outlive the mappings and the functions they give out.
void mapGameScreenWiring(Injector& injector, inject::MediatorMap& mediators) {
    injector.map<ts::IGameScreenPopups>().toSingleton<ts::GameScreenPopups>();
    injector.map<ts::ISeatPopups>().toSingleton<ts::SeatPopups>();
    injector.map<ts::ISeatOwnUser>().toSingleton<ts::SeatOwnUser>();
    injector.map<ts::ISoundEffects>().toSingleton<TableSounds>();
    // Made when each seat shows: the user service and the signed-in user stand by then.
    // Every pointee is a singleton of the run, so the value may be made anew for each
    // seat; what may come later (the session's keep-alive, a remapped device service)
    // is looked up at each use.
    injector.map<ts::SeatMediatorServices>().toFactory([&injector](Injector& i) {
        // What is needed now is asked of i, the injector the factory is called with; the functions
        // that run later capture the run's injector instead, because i belongs to this call only.
        auto services = std::make_shared<ts::SeatMediatorServices>();
        auto& seat = services->seat;
        seat.users = i.tryGetInstance<table::IPokerUserService>().get();
        // Kept in a variable because three things rest on the same manager: the seat's popup
        // events, the video's popup events and the popup count below.
        const auto popupManager = i.tryGetInstance<theme::PopupManager>();
        seat.popupEvents = popupManager.get();
        seat.popups = i.getInstance<ts::ISeatPopups>().get();
        // The own ban, respects and balances are read from the signed-in user's model.
        if (i.hasMapping<UserApplicationModel>()) {
            // Filled only with a user model mapped. Otherwise both pointers stay as they were
            // made, and the seat's code has to do without them.
            seat.me = i.getInstance<ts::ISeatOwnUser>().get();
            seat.currencies = i.tryGetInstance<table::IOwnCurrencies>().get();
        }
        seat.camera = i.tryGetInstance<table::ICameraService>().get();
        seat.prompts = i.tryGetInstance<theme::IPromptManager>().get();
        seat.texts = i.tryGetInstance<locale::ILocaleUtil>().get();
        seat.sounds = i.getInstance<ts::ISoundEffects>().get();
        // Without settings the function is left unset, so the reader of comboOn decides what holds
        // then.
        if (auto settings = i.tryGetInstance<device::SettingsManager>()) {
            seat.comboOn = comboSetting(std::move(settings));
        }
        seat.keepAliveMean = [&injector] {
            // keepAliveMeasure returns a function, which is called at once by the second pair of
            // brackets. The service is looked up at each measurement, so a new session's
            // keep-alive is picked up.
            return video::keepAliveMeasure(injector.tryGetInstance<server::IKeepAliveService>())();
        };
        seat.text = [texts = i.getInstance<locale::ILocaleUtil>()](const std::string& key) {
            return texts->getPhrase(key);
        };
        seat.shortDateTime = [](double epochMs) {
            // The seat gives the time as a floating-point number of milliseconds, which is rounded
            // to the nearest whole one: 1500.6 becomes 1501.
            return format::DateTimeFormatter::shared().format(std::llround(epochMs), "short", "short");
        };
        seat.vibrate = vibrationOf(injector);
        // An event tracked while no tracker is mapped is dropped.
        seat.track = [&injector](const std::string& name) {
            if (auto tracker = injector.tryGetInstance<device::IAnalyticsTracker>()) {
                tracker->logEventWith(name);
            }
        };
        // mediateAvatar: the seat binding attaches the avatars through the run's mediator map.
        seat.logger = i.getInstance<logging::ILogger>();
        services->video.popupEvents = popupManager.get();
        // Video resumes when the manager that announced the closing has no popup left.
        if (popupManager) {
            // The count comes from the same manager whose events were given above, so an announced
            // closing is checked against the right popups. The function shares ownership of the
            // manager.
            services->video.popupsCount = [popupManager] { return popupManager->popupsCount(); };
        }
        // Found when a video seat is made: the service needs the server's sockets, and a run
        // without a server plays no table video.
        services->video.shownStream = [&injector](int index) -> const video::VideoStream* {
            // Tests the mapping first, since requesting the video service would call for the
            // sockets it depends on. Null means that there is no stream to show for this seat.
            if (!injector.hasMapping<net::ITcpSocketFactory>()) {
                return nullptr;
            }
            return injector.getInstance<video::TableVideoService>()->shownStream(index);
        };
        return services;
    });
    ts::mapSeatMediators(mediators);
    // The seats' avatars: photo and name, gifts and respect star.
    injector.map<video::IGiftUrls>().toFactory([](Injector& i) -> std::shared_ptr<video::IGiftUrls> {
        return std::make_shared<video::ResourceGiftUrls>(i.getInstance<resources::ResourceService>());
    });
    mediators.map<video::Avatar>().toMediator<video::AvatarMediator>();
    mediators.map<video::GameAvatar>().toMediator<video::GameAvatarMediator>();
    mediators.map<video::AvatarGiftView>().toMediator<video::AvatarGiftViewMediator>();
    ts::mapPanelViews(injector, mediators);
    tourney::mapFeatureViews(injector);
    // Bound as its own class and as a singleton: the screen's logic uses it for the staff's seat
    // requests and the action panel for showing cards, both through the one object.
    injector.map<ServerTableRequests>().toSingleton();
    // Made when each of a room's table views shows, like the seats' services.
    injector.map<ts::ScreenMediatorServices>().toFactory([&injector](Injector& i) {
        // Follows the same pattern as the seats' services: bare pointers to singletons, with the
        // settings read later through comboSetting.
        auto services = std::make_shared<ts::ScreenMediatorServices>();
        services->users = i.tryGetInstance<table::IPokerUserService>().get();
        services->table.logger = loggerOf(injector, typeid(ts::NewTableViewMediator));
        if (auto settings = i.tryGetInstance<device::SettingsManager>()) {
            services->board.comboOn = comboSetting(std::move(settings));
        }
        auto& panel = services->panel;
        panel.text = [texts = i.getInstance<locale::ILocaleUtil>()](const std::string& key) {
            return texts->getPhrase(key);
        };
        panel.amount = [](double amount) {
            return format::NumberFormatterUtil::shared().formatNumberString(amount);
        };
        // The panel sees just the card-showing side of the shared request object, so in a run
        // without a server its calls end there.
        panel.showCards = i.getInstance<ServerTableRequests>().get();
        panel.sounds = i.getInstance<ts::ISoundEffects>().get();
        panel.vibrate = vibrationOf(injector);
        panel.logger = loggerOf(injector, typeid(ts::ActionPanelViewMediator));
        return services;
    });
    ts::mapScreenMediators(mediators);
    // Recorded as a singleton, so each later game screen reuses the same services, chip factory
    // and table layouts.
    injector.map<TableScene>().toSingleton();
}

// Puts a screen together from the inside out: the view, then the side panel and its control, then
// the drawers that own them, and the screen's logic last. The metrics are determined once and
// passed to the view, the panel and the drawers, so that all three agree on the sizes.
std::unique_ptr<ts::GameScreenDrawers> createGameScreen(Injector& injector) {
    const auto scene = injector.getInstance<TableScene>();
    const ts::ScreenMetrics metrics = screenMetricsOf(injector);
    auto screen = std::make_unique<ts::NewGameView>(scene->screenServices(metrics, scene));
    // Taken before the screen is moved into the drawers, which leaves the local pointer null.
    // Moving a unique_ptr does not move the object, so the reference stays good for the logic made
    // at the end.
    ts::NewGameView& view = *screen;
    auto panel = ts::createGameSidePanelView(injector, metrics.sideIndent());
    // Refers to the panel by reference, which stays valid when the panel's ownership passes to the
    // drawers below.
    auto control = std::make_unique<ts::GameSidePanelControl>(*panel);
    // The drawers take ownership of the screen and the panel but get the control as a bare
    // pointer, so the control must be handed over for keeping right afterwards or it would be
    // destroyed at the end of this function.
    auto drawers = std::make_unique<ts::GameScreenDrawers>(
        std::move(screen), ts::GameSidePanelParts{std::move(panel), control.get()}, metrics);
    drawers->keep(std::move(control));
    // Made once the view stands in its drawers, and kept by them, so the logic lasts as long as
    // the drawers hold it.
    drawers->keep(scene->screenLogic(view));
    return drawers;
}

}  // namespace qx::app
