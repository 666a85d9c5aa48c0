// The game screen of the main view container: the shell builds it at "create_game"
// with the real table view and its logic, and takes it away with the table.
#include <gmock/gmock.h>

#include <optional>

#include "app/root/HideManager.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/Date.h"
#include "device/Analytics.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "device/VibrationManager.h"
#include "platform/inject/CommandMap.h"
#include "server/session/KeepAliveService.h"
#include "social/model/SocialEvent.h"
#include "support/GuiApplication.h"
#include "support/NoServerClient.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingPrompts.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/records/PlayerContracts.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/scene/seat/AvatarProgressView.h"
#include "table/scene/seat/PlaceViewMediator.h"
#include "table/scene/table/MetaTable.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/popups/PopupRebuyView.h"
#include "table/session/table/TableFactory.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "video/avatar/AvatarMenuItems.h"
#include "video/avatar/VideoAvatar.h"
#include "video/avatar/VideoSources.h"
#include "video/views/PopupClaimVideo.h"

namespace qx::app {
namespace {

namespace ts = table::scene;

// Begins each test in the lobby of a run without a server. A test makes a model with game, hands
// it to the shell with createGame, and then reaches the table through gameView, its screen and the
// current room.
class GameScreenTest : public testing::NoServerLobbyTest {
protected:
    void SetUp() override {
        NoServerLobbyTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // count on the lobby. The log is printed as the message to show how far the start came.
        ASSERT_NE(main().lobbyView(), nullptr) << context->logBuffer().localeCache();
    }
    // Ends the context before any fixture member is destroyed. The context belongs to a base
    // class, and members of derived fixtures, such as the vibration log, would otherwise go before
    // it while its services still refer to them.
    void TearDown() override { context.reset(); }

    MainViewContainer& main() { return *context->sceneRoot().mainViewContainer(); }

    // A game of a table as the session makes it when it joins one.
    table::PokerGameModelPtr game(int tableId, int places, bool video) {
        // Sets only what the tests look at or what picks the kind of table and its seats; the
        // other fields keep their defaults.
        table::TableContract record;
        record.id = tableId;
        record.pokerType = "HOLDEM";
        record.gameType = "REGULAR";
        record.placesCount = places;
        record.video = video;
        record.name = "Table " + std::to_string(tableId);
        auto model = table::newPokerGameModel(injector());
        model->initGame(injector().getInstance<table::ITableFactory>()->getTableByContract(record), false);
        // The fixture keeps the model too, so it lives on when a test passes it straight to
        // createGame and holds no pointer of its own.
        games.push_back(model);
        return model;
    }
    // Sends the event as an ApplicationEvent. A type that belongs to another class, such as the
    // logout, has to be dispatched with that class instead.
    void dispatch(const char* type, EventData data = {}) {
        context->dispatcher().dispatchEventClassWith<ApplicationEvent>(type, std::move(data));
    }
    // The 100 ms let the shell finish work it puts off, so the screen can be inspected on return.
    void createGame(const table::PokerGameModelPtr& model) {
        dispatch(ApplicationEvent::CREATE_GAME, model);
        runtime.advance(100);
    }

    std::vector<table::PokerGameModelPtr> games;
};

TEST_F(GameScreenTest, CreateGamePutsTheScreenWithTheTableAndItsSeatsOnTheStage) {
    createGame(game(7001, 9, true));
    ts::GameScreenDrawers* drawers = main().gameView();
    ASSERT_NE(drawers, nullptr) << context->logBuffer().localeCache();
    EXPECT_TRUE(drawers->isOnStage());
    EXPECT_EQ(main().lobbyView(), nullptr);
    EXPECT_EQ(main().preloaderView(), nullptr);
    EXPECT_NE(dynamic_cast<ts::GameSidePanelView*>(drawers->leftDrawer()), nullptr);
    EXPECT_EQ(injector().getInstance<HideManager>()->size(), 2u) << "the side drawer and the overlay";

    ts::GameRoom* room = drawers->screen().currentRoom();
    ASSERT_NE(room, nullptr);
    ts::NewTableView& table = room->tableView();
    EXPECT_TRUE(table.isOnStage());
    EXPECT_NE(room->actionPanel(), nullptr);
    EXPECT_EQ(table.info().name(), "Table 7001");
    // Asserted, as the seat and layout checks below make sense only for the nine seats of the
    // record.
    ASSERT_EQ(table.places().size(), 9u);
    ASSERT_NE(table.layout(), nullptr) << "the table has the layout of its game's kind";
    const ts::MetaTable& layout = *table.layout();
    EXPECT_EQ(layout.placesCount(), 9);
    EXPECT_TRUE(layout.video());
    auto& mediators = context->context().mediatorMap();
    for (ts::PlaceView* place : table.places()) {
        SCOPED_TRACE(place->index());
        EXPECT_NE(dynamic_cast<ts::VideoPlaceView*>(place), nullptr) << "a video table's seats";
        EXPECT_TRUE(mediators.isMediated(*place)) << "the seat's logic runs";
        // The seat logic placed the seat from the game's layout.
        const auto at = layout.seatPositions()[static_cast<std::size_t>(place->index())];
        EXPECT_DOUBLE_EQ(place->seatPoint().x, at.x);
        EXPECT_DOUBLE_EQ(place->seatPoint().y, at.y);
    }
    EXPECT_TRUE(mediators.isMediated(*drawers->leftDrawer())) << "the side drawer's logic runs";
    // Passes when the words are absent from the log, so it catches a table that was built but
    // found no layout.
    EXPECT_FALSE(context->logBuffer().localeCache().find("has no table layout") != std::string::npos);
}

// The screen outlives its table: the drawers pointer stays the same while the room inside is
// replaced.
TEST_F(GameScreenTest, ASecondCreateGameServesTheSameScreenWithARoomForTheNewTable) {
    const auto first = game(7001, 9, true);
    createGame(first);
    ts::GameScreenDrawers* drawers = main().gameView();
    ASSERT_NE(drawers, nullptr);
    // The session ends the game it leaves before it creates the next one.
    first->destroy();
    // The room goes as soon as its game is destroyed, without any time passing, while the drawers
    // can still be used.
    EXPECT_EQ(drawers->screen().currentRoom(), nullptr);
    createGame(game(7002, 5, false));
    EXPECT_EQ(main().gameView(), drawers);
    // A single child shows that the second event neither stacked another screen nor left something
    // behind.
    EXPECT_EQ(main().numChildren(), 1);
    ts::GameRoom* room = drawers->screen().currentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tableView().info().name(), "Table 7002");
    // Five seats, where the first table had nine: the room is built from the new record and not
    // taken over.
    EXPECT_EQ(room->tableView().places().size(), 5u);
    // The same count as after the first creation, so the drawer and the overlay were not
    // registered a second time.
    EXPECT_EQ(injector().getInstance<HideManager>()->size(), 2u);
}

// Runs three ways of leaving through one context, one after the other, so each case has to end in
// the lobby for the next to begin there.
TEST_F(GameScreenTest, TheLobbyThePreloaderAndALogoutTakeTheScreenAway) {
    struct Case {
        const char* event;
        bool lobby;
        // A logout's restart brings the preloader back on its own.
        std::optional<bool> preloader;
    };
    // Each case names the event, whether the lobby must be there afterwards, and whether the
    // preloader must. An empty third value means the preloader is not checked.
    for (const Case& c : {Case{ApplicationEvent::CREATE_LOBBY, true, false},
                          Case{ApplicationEvent::CREATE_PRELOADER, false, true},
                          Case{social::SocialEvent::ON_USER_LOGOUT, false, std::nullopt}}) {
        SCOPED_TRACE(c.event);
        const auto model = game(7001, 9, true);
        createGame(model);
        ASSERT_NE(main().gameView(), nullptr);
        // Makes sure the listener is there first, so that its absence after the event means it was
        // removed and not that it was never added.
        ASSERT_TRUE(model->hasEventListener(table::PokerGameEvent::DESTROY_GAME));
        // The string_view makes this a comparison of text; two plain character pointers would be
        // compared by address.
        if (std::string_view(c.event) == social::SocialEvent::ON_USER_LOGOUT) {
            context->dispatcher().dispatchEventClassWith<social::SocialEvent>(c.event);
        } else {
            dispatch(c.event);
        }
        // Checked before the runtime moves, so the screen has to be gone by the time the dispatch
        // returns.
        EXPECT_EQ(main().gameView(), nullptr);
        EXPECT_EQ(main().lobbyView() != nullptr, c.lobby);
        if (c.preloader) {
            EXPECT_EQ(main().preloaderView() != nullptr, *c.preloader);
        }
        EXPECT_EQ(injector().getInstance<HideManager>()->size(), 0u);
        // The screen's, rooms' and seats' logic let go of the game.
        EXPECT_FALSE(model->hasEventListener(table::PokerGameEvent::DESTROY_GAME));
        EXPECT_FALSE(model->hasEventListener(table::GameModelEvent::ROUND_START));
        // Gives the restart after a logout time to run before the model is destroyed and the lobby
        // is looked for.
        runtime.advance(2000);
        model->destroy();
        // The next case starts from the lobby again.
        if (!main().lobbyView()) {
            dispatch(ApplicationEvent::CREATE_LOBBY);
        }
    }
}

// The seats' logic at the desktop table reaches the run's own services: the device's
// sound and vibration, the settings, the signed-in user's balances, the popup manager,
// the camera, the keep-alive and the analytics tracker. Recording fakes stand in for
// the sound effects, the vibrator, the prompts, the keep-alive and the tracker.
class SeatServicesTest : public GameScreenTest {
protected:
    // SetUp gives this id to the signed-in user and seated gives it to the player at seat 0. That
    // match is what makes seat 0 the own seat.
    static constexpr const char* ME = "me-1";
    // The popups' texts.
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("app_tests"); }

    // Notes each sound with its loop count, as in "name x2", and leaves out the third argument.
    // Stops are not recorded, so the log cannot tell whether a sound is still playing.
    struct RecordingSounds final : ts::ISoundEffects {
        std::vector<std::string> played;
        void playSound(const std::string& name, int loops, bool) override {
            played.push_back(name + " x" + std::to_string(loops));
        }
        void stopSound(const std::string&) override {}
        // Picks sounds by the start of the entry, so a test can look at one sound while the table
        // plays others. The loop count stays in the result.
        std::vector<std::string> named(const std::string& prefix) const {
            std::vector<std::string> found;
            for (const auto& p : played) {
                if (p.starts_with(prefix)) {
                    found.push_back(p);
                }
            }
            return found;
        }
    };
    // Writes into a list of the fixture, because the manager takes ownership of the vibrator and
    // the test has no hold on it afterwards. The list must outlive the manager.
    struct RecordingVibe final : device::IVibe {
        explicit RecordingVibe(std::vector<int>& log) : log_(log) {}
        void vibrate(int ms) override { log_.push_back(ms); }
        std::vector<int>& log_;
    };
    // Gives the same average whatever period is asked for, so a test sets the connection's speed
    // by setting mean.
    struct FixedKeepAlive final : server::IKeepAliveService {
        double mean = 0;
        void start() override {}
        void stop() override {}
        double getLastAverageData(int) const override { return mean; }
    };
    // The letter does nothing but make separate types: popups are shown and closed by class, so
    // two that are open together need two classes.
    template <char Name>
    class TablePopup final : public theme::BasePopup {
    public:
        explicit TablePopup(const theme::PopupEnvironment& environment) : BasePopup(environment.keys) {
            setSize(100, 60);
        }
        inject::ViewClassChain viewClassChain() const override {
            return inject::viewClasses<TablePopup, theme::BasePopup>();
        }
    };

    void SetUp() override {
        GameScreenTest::SetUp();
        me()->setGlobalUserId(ME);
        // Mapped over the run's before the first table makes its services.
        injector().remap<ts::ISoundEffects>().toValue(sounds);
        injector().remap<theme::IPromptManager>().toValue(prompts);
        auto vibration =
            std::make_shared<device::VibrationManager>(std::make_unique<RecordingVibe>(vibrations));
        // A manager made by hand has to be set up by hand. It gets the run's own settings, so a
        // change to VIBRATION_ON in a test reaches it, and it is told that the application is
        // active.
        vibration->initialize(*settings());
        vibration->setActiveApplication(true);
        injector().remap<device::VibrationManager>().toValue(vibration);
    }

    std::shared_ptr<UserApplicationModel> me() { return injector().getInstance<UserApplicationModel>(); }
    std::shared_ptr<device::SettingsManager> settings() {
        return injector().getInstance<device::SettingsManager>();
    }
    // Looks the seat up afresh on each call, so it follows a change of room. It needs a game on
    // the screen, and at() throws for an index the table does not have.
    ts::PlaceView& seat(int index) {
        return *main().gameView()->screen().currentRoom()->tableView().places().at(
            static_cast<std::size_t>(index));
    }
    // A player record as the game provider delivers it.
    static void sit(const table::PokerGameModelPtr& model, const std::string& guid, int index) {
        server::records::DecodeReport report;
        const auto update = server::records::decode<table::UpdatePokerPlayerContract>(
            nlohmann::json{{"player", {{"guid", guid}, {"index", index}, {"status", 4}, {"balance", 1000}}}},
            report);
        // A failed assertion leaves only this helper and not the test that called it; the report's
        // summary tells what the decoder objected to.
        ASSERT_TRUE(update) << report.summary();
        // Passes a pointer to the record inside the local optional, which is valid for the length
        // of this call.
        model->onPlayerUpdate(&*update);
    }
    // An item of the seat's avatar menu, pressed as the player taps it.
    static void choose(ts::PlaceView& seat, const std::string& name) {
        // The menu is opened before its items are read, and the item is then pressed by position:
        // the third item found has index 2.
        seat.menu().show();
        const auto& items = seat.menu().items();
        const auto at =
            std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
        // Asserted before the press, because for a name that is not found the distance would give
        // an index one past the last item.
        ASSERT_NE(at, items.end()) << name;
        seat.menu().press(static_cast<std::size_t>(at - items.begin()));
    }
    // Raises the event on the seat directly, so a test need not wait for the seat's own progress
    // to reach that point.
    static void raise(ts::PlaceView& seat, const char* type) {
        events::Event event{type};
        seat.dispatchEvent(event);
    }
    // The own player at seat 0 and another at seat 1 of a table on the screen.
    table::PokerGameModelPtr seated(bool video) {
        auto model = game(7001, 5, video);
        // The screen comes first and the players after it, so the seats' logic is already
        // listening when the updates arrive.
        createGame(model);
        sit(model, ME, 0);
        sit(model, "other-2", 1);
        return model;
    }

    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<qx::testing::RecordingPrompts> prompts =
        std::make_shared<qx::testing::RecordingPrompts>();
    std::vector<int> vibrations;
};

TEST_F(SeatServicesTest, TheOwnTimeAlertTicksAndVibratesThroughTheDeviceWhileItsSettingAllows) {
    seated(false);
    for (bool vibrationOn : {true, false}) {
        SCOPED_TRACE(vibrationOn);
        // Both logs are emptied for each round, so the second round cannot pass on what the first
        // one left.
        sounds->played.clear();
        vibrations.clear();
        settings()->setSetting(device::SettingName::VIBRATION_ON, vibrationOn);
        // Seat 1 gets the same event as the own seat and must add nothing to either log.
        for (int index : {0, 1}) {
            raise(seat(index), ts::AvatarProgressView::ON_PROGRESS_TIME_ALERT);
        }
        // The tick is expected in both rounds, since the setting governs the vibration and not the
        // sound. The loop count is the largest 32-bit signed integer.
        EXPECT_EQ(sounds->named(ts::PlaceViewMediator::SOUND_TIK_TAK),
                  std::vector<std::string>{"Sound_TikTak x2147483647"})
            << "the own seat only";
        EXPECT_EQ(vibrations, vibrationOn ? std::vector<int>{100} : std::vector<int>{});
    }
}

TEST_F(SeatServicesTest, TheOwnSeatFollowsTheStoredCombinationSetting) {
    // Stored before the table is made, so the first check covers the value read at the start and
    // the loop covers changes made while seated.
    settings()->setSetting(device::SettingName::COMBO_ON, false);
    seated(false);
    auto* highlight = seat(0).pocket().highlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->visible()) << "read when the own player is followed";
    // The highlight begins hidden, so beginning with true makes each step a real change.
    for (bool comboOn : {true, false, true}) {
        settings()->setSetting(device::SettingName::COMBO_ON, comboOn);
        EXPECT_EQ(highlight->visible(), comboOn);
    }
}

TEST_F(SeatServicesTest, TheOwnSeatShowsTheSignedInUsersChips) {
    // The coins are there to show that the header takes the chips alone: 5000 and not the sum of
    // 5007.
    const std::vector<qx::Currency> held{{CurrencyType::CHIPS, 5000}, {CurrencyType::COINS, 7}};
    me()->currenciesModel().onGetUserCurrencyComplete(&held);
    seated(false);
    EXPECT_EQ(seat(0).avatar().header().commonAmount(), 5000);
    // Changes the balance while the player is seated; the header has to follow at once, without a
    // new player update.
    me()->updateCurrency(CurrencyType::CHIPS, 6500);
    EXPECT_EQ(seat(0).avatar().header().commonAmount(), 6500);
    EXPECT_NE(seat(1).avatar().header().commonAmount(), 6500) << "another player's seat keeps his own";
}

TEST_F(SeatServicesTest, PopupsOfTheRunCloseTheAvatarMenuAndPauseTheVideoUntilTheLastCloses) {
    seated(true);
    // Casting to a reference throws if the seat is not a video seat, so this test needs the video
    // table.
    auto& frame = dynamic_cast<ts::VideoPlaceView&>(seat(1)).videoAvatar().videoFrame();
    seat(1).menu().show();
    ASSERT_TRUE(seat(1).menu().isOpen());
    auto popups = injector().getInstance<theme::PopupManager>();
    const auto& first = theme::PopupClass::of<TablePopup<'A'>>();
    const auto& second = theme::PopupClass::of<TablePopup<'B'>>();
    popups->showPopup(first);
    // With two popups open, closing one must change nothing. The frame stays unavailable after the
    // first close and comes back after the second, which rules out logic that reacts to any single
    // close.
    popups->showPopup(second);
    EXPECT_FALSE(seat(1).menu().isOpen());
    EXPECT_FALSE(frame.available());
    popups->closeByClass(second);
    EXPECT_FALSE(frame.available()) << "one popup is still open";
    popups->closeByClass(first);
    EXPECT_TRUE(frame.available());
}

TEST_F(SeatServicesTest, AVideoSeatAsksTheRunsCameraAndKeepAliveBeforeItIsTaken) {
    auto keepAlive = std::make_shared<FixedKeepAlive>();
    keepAlive->mean = 1500;
    // Replaced before createGame, because the table's services are made with the first table and
    // would otherwise hold the run's own keep-alive.
    injector().remap<server::IKeepAliveService>().toValue(keepAlive);
    // No player is seated, unlike in seated, so seat 3 is free and offers its button.
    createGame(game(7001, 5, true));
    seat(3).sitButton()->triggered().emit();
    const auto text =
        injector().getInstance<locale::ILocaleUtil>()->getPhrase("prompt.videoConnectionSitWarning");
    // Each recorded prompt is its text, a space and its icon. Comparing the whole list also shows
    // that there was just this one prompt.
    EXPECT_EQ(prompts->shown, std::vector<std::string>{text + " prompt_iconWarning"})
        << "the desktop camera passed, the slow connection did not";
}

TEST_F(SeatServicesTest, TheOwnMarketFromTheAvatarIsTracked) {
    auto tracker = std::make_shared<qx::testing::RecordingAnalytics>();
    // Mapped before the table is made, for the same reason as the other services.
    injector().remap<device::IAnalyticsTracker>().toValue(tracker);
    seated(false);
    video::AvatarMenuItem item;
    item.name = video::AvatarMenuItems::OPEN_MARKET;
    // The event goes straight to the seat and past the menu, so the item needs no more than its
    // name.
    ts::AvatarButtonEvent chosen(ts::PlaceView::AVATAR_BUTTON_TRIGGERED, item);
    seat(0).dispatchEvent(chosen);
    EXPECT_EQ(tracker->events, std::vector<std::string>{"open_market_game_avatar"});
}

TEST_F(SeatServicesTest, ABannedPlayerIsRefusedAVideoSeatUntilTheBanEnds) {
    // A fixed server time, so that a ban still running and a ban that has ended do not depend on
    // when the test is run.
    const double now = 1'767'000'000'000;
    injector().getInstance<CurrentDateTimeUtil>()->setServerUTCDateTime(now);
    // The seat's request is what counts here: the run has no server to take the seat.
    auto commands = injector().getInstance<inject::CommandMap>();
    // Both forms are removed, the one tied to the GameEvent class and the one for the type alone,
    // so the command is gone whichever way it was mapped. The listener added below then only
    // counts the requests.
    commands->unmap<table::GameEvent>(std::string(table::GameEvent::ON_TAKE_PLACE)).fromAll();
    commands->unmap(std::string(table::GameEvent::ON_TAKE_PLACE)).fromAll();
    int taken = 0;
    context->dispatcher().addEventListener(std::string(table::GameEvent::ON_TAKE_PLACE),
                                           [&](events::Event&) { ++taken; });
    const auto texts = injector().getInstance<locale::ILocaleUtil>();
    createGame(game(7001, 5, true));
    // Each case has a seat of its own, so a request made at one seat cannot affect the next case.
    struct Case {
        const char* name;
        int seat;
        std::optional<double> banEndMs;
        bool refused;
    };
    // 24 * 60 * 60 * 1000 milliseconds.
    const double day = 86'400'000;
    // The ended ban lies just 1 ms in the past, which tests the comparison close to its edge.
    for (const Case& c :
         {Case{"banned for a day", 2, now + day, true}, Case{"the ban has ended", 3, now - 1, false},
          Case{"never banned", 4, std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        taken = 0;
        auto& ban = me()->banVideoModel();
        // Clears what the case before left; without it "never banned" would begin with the end
        // date of the second case.
        ban.cancel();
        if (c.banEndMs) {
            ban.tillDate = dateFromMilliseconds(*c.banEndMs);
            ban.banReasonTag = "spam";
        }
        seat(c.seat).sitButton()->triggered().emit();
        if (c.refused) {
            const std::string until =
                format::DateTimeFormatter::shared().format(std::llround(*c.banEndMs), "short", "short");
            const std::string text = texts->getPhraseWith(
                ts::PlaceViewMediator::BAN_PROMPT,
                {locale::PhraseValue(until),
                 locale::PhraseValue(texts->getPhrase("view.chat.reasonsViolation.spam"))});
            EXPECT_EQ(prompts->shown, std::vector<std::string>{text + " prompt_iconWarning"});
            EXPECT_EQ(taken, 0);
        } else {
            EXPECT_THAT(prompts->shown, ::testing::IsEmpty());
            // Exactly one request, so a press that sends it twice fails as well.
            EXPECT_EQ(taken, 1);
        }
    }
}

TEST_F(SeatServicesTest, RespectsLeftAreGivenAndNoneLeftGivesNothing) {
    seated(false);
    std::vector<std::string> sent;
    context->dispatcher().addEventListener(UserEvent::SEND_RESPECT, [&](events::Event& e) {
        // The event may carry no data or an empty pointer. Either is noted as "none", so a wrong
        // payload fails the comparison instead of crashing the test.
        const auto* user = dataOf<std::shared_ptr<UserBaseModel>>(e);
        sent.push_back(user && *user ? (*user)->globalUserId() : "none");
    });
    me()->updateAvailableRespectsAmount(0);
    choose(seat(1), video::AvatarMenuItems::SEND_RESPECT);
    EXPECT_THAT(sent, ::testing::IsEmpty()) << "the market's exchange page instead";
    // The same seat and menu item as before; only the amount differs, so the amount alone decides
    // whether the event is sent.
    me()->updateAvailableRespectsAmount(2);
    choose(seat(1), video::AvatarMenuItems::SEND_RESPECT);
    EXPECT_EQ(sent, std::vector<std::string>{"other-2"});
}

TEST_F(SeatServicesTest, TheAvatarMenuOpensTheRunsRebuyAndComplaintPopups) {
    seated(true);
    auto popups = injector().getInstance<theme::PopupManager>();
    choose(seat(0), video::AvatarMenuItems::OPEN_REBUY);
    runtime.advance(100);
    EXPECT_TRUE(popups->isPopupShowing(theme::PopupClass::of<table::PopupRebuyView>()));
    EXPECT_FALSE(seat(0).menu().isOpen());
    // Clears the screen so that the second half begins without the rebuy popup.
    popups->closeAll();

    // The complaint carries the picture the seat shows of the player's video.
    video::testing::ManualCamera camera;
    auto& other = dynamic_cast<ts::VideoPlaceView&>(seat(1));
    // The seat is given a plain pointer to a local camera, so the stream must be cleared before
    // this function ends.
    other.showStream({nullptr, &camera});
    // Leaves time for pictures to arrive, since the complaint is to carry one of them.
    runtime.advance(500);
    choose(seat(1), video::AvatarMenuItems::CLAIM_VIDEO);
    runtime.advance(100);
    const auto* claim = dynamic_cast<video::PopupClaimVideo*>(
        popups->getPopup(theme::PopupClass::of<video::PopupClaimVideo>()));
    // The data is copied out because closing the popups may destroy the one that claim points to.
    // The cast gives null when no such popup is open, and data then stays empty.
    std::optional<video::ClaimVideoPopupData> data;
    if (claim && claim->claimData()) {
        data = *claim->claimData();
    }
    popups->closeAll();
    other.clearStream();  // before the camera goes
    // Asserted only after the stream is cleared: a failed assertion returns at once and would
    // leave the seat with a pointer to a camera that is gone.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->globalUserId, "other-2");
    EXPECT_EQ(data->tableId, 7001);
    EXPECT_GT(data->snapshot.width(), 0);
}

TEST_F(SeatServicesTest, APopupOfTheRunClosesTheTablesCallOutAndIsCounted) {
    createGame(game(7001, 5, false));
    auto* banks = main().gameView()->screen().currentRoom()->tableView().croupierBanks();
    ASSERT_NE(banks, nullptr);
    // The bank is given an amount before its call-out is opened.
    banks->updateBank(0, 500);
    banks->openCallOut();
    ASSERT_NE(banks->callOutContent(), nullptr);
    const auto screenPopups = injector().getInstance<ts::IGameScreenPopups>();
    // The open call-out is not counted as a popup, so the later 1 comes from the popup alone.
    EXPECT_EQ(screenPopups->popupsCount(), 0u);
    auto popups = injector().getInstance<theme::PopupManager>();
    popups->showPopup(theme::PopupClass::of<TablePopup<'C'>>());
    EXPECT_EQ(banks->callOutContent(), nullptr);
    EXPECT_EQ(screenPopups->popupsCount(), 1u);
    popups->closeAll();
    // The count falls again on closing, so it tells how many popups are open now and not how many
    // were shown.
    EXPECT_EQ(screenPopups->popupsCount(), 0u);
}

}  // namespace
}  // namespace qx::app
