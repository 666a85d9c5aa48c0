// The quick-game popup and the table list over their mediators, with the stake levels
// of a fixed blinds list, the device's settings in a memory store and recording fakes.
#include <gmock/gmock.h>

#include "LobbyWorld.h"
#include "device/SettingName.h"
#include "device/SettingsHarness.h"
#include "lobby/quick/PopupGameTablesView.h"
#include "lobby/quick/PopupQuickGameView.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "support/RecordingPrompts.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/game/IGameService.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/table/TableContract.h"
#include "table/session/table/TableModel.h"

namespace qx::lobby::test {
namespace {

using ::testing::ElementsAre;

// Blinds 50 to 2000: SMALL's deposits 4000 (min and mid) to 40000.
class Blinds final : public table::IGameInfoService {
public:
    Blinds() {
        levels_.fill({table::BlindModel(50), table::BlindModel(100), table::BlindModel(200),
                      table::BlindModel(500), table::BlindModel(1000), table::BlindModel(2000)});
    }
    std::shared_ptr<server::IRequest> getTableBlinds(std::shared_ptr<server::IResponder>) override {
        return nullptr;
    }
    void setBlindsConfigModel(const std::vector<table::BlindModel>&) override {}
    bool blindsAvailable() const override { return true; }
    const table::StakeLevels& stakeLevels() const override { return levels_; }
    const std::vector<table::BlindModel>& blinds() const override { return blinds_; }

private:
    table::StakeLevels levels_;
    std::vector<table::BlindModel> blinds_;
};

class Camera final : public table::ICameraService {
public:
    std::string status = GRANTED;
    bool available = true;
    bool supported = true;
    PermissionAnswer pending;
    std::string permissionStatus() const override { return status; }
    bool isCameraAvailable() const override { return available; }
    std::string description() const override { return "test camera"; }
    void requestPermission(PermissionAnswer answer) override {
        if (!supported) {
            throw std::runtime_error("The camera is not supported");
        }
        pending = std::move(answer);
    }
};

// The room's server side: only the subscriptions are noted.
class Games final : public table::IGameService {
public:
    std::vector<std::string> calls;
    void getCurrentGame(std::int32_t, Responder, double) override {}
    void getTablePlayers(std::int32_t, Responder, double) override {}
    void getGamePots(std::int32_t, Responder, double) override {}
    void subscribeOnGameTopic(std::int32_t, Responder) override {}
    void unSubscribeOnGameTopic(std::int32_t) override {}
    void addGameUpdateListener(std::int32_t, const std::shared_ptr<table::IGameUpdateListener>&) override {}
    void removeGameUpdateListener(std::int32_t, const table::IGameUpdateListener*) override {}
    void addPlayerUpdateListener(std::int32_t,
                                 const std::shared_ptr<table::IGamePlayerUpdateListener>&) override {}
    void removePlayerUpdateListener(std::int32_t, const table::IGamePlayerUpdateListener*) override {}
    void addPlayerCardsUpdateListener(
        const std::shared_ptr<table::IGamePlayerCardsUpdateListener>&) override {}
    void addChipsTipListener(const std::shared_ptr<table::IGameTipsSendListener>&) override {}
    void addPlayerVideoBannedListener() override {}
    void removeGameListeners(const table::PokerGameModel&) override {}
    void subscribeOnRoomUpdate(const std::string&, const std::string&, const std::string&) override {}
    void unSubscribeOnTable(const std::string& a, const std::string& b, const std::string& c) override {
        calls.push_back("unSubscribeOnTable " + a + "_" + b + "_" + c);
    }
    void addTableUpdateListener(const void*, TableUpdateHandler) override {}
    void removeTableUpdateHandler(const void*) override {}
};

class QuickGameTest : public ::testing::Test, public LobbyWorld {
protected:
    QuickGameTest() {
        table::StoredTableCriteria::registerClass(classes);
        settings = harness.start(store);
        injector.map<device::SettingsManager>().toValue(settings);
        injector.map<table::IGameInfoService>().toValue(std::make_shared<Blinds>());
        injector.map<table::ICameraService>().toValue(camera);
        injector.map<theme::IPromptManager>().toValue(prompts);
        for (const char* key : {"popups.quickGame.parameters.caption", "popups.quickGame.tables.caption",
                                "popups.quickGame.parameters.pokerType.holdem",
                                "popups.quickGame.parameters.pokerType.omaha"}) {
            texts->setStringByTag(key, key);
        }
        texts->setStringByTag("popups.quickGame.tables.caption", "{0} tables");
        texts->setStringByTag("popups.quickGame.parameters.pokerType.holdem", "Hold'em");
        for (const char* key :
             {PopupQuickGameViewMediator::NO_CAMERA, PopupQuickGameViewMediator::CAMERA_REFUSED,
              PopupQuickGameViewMediator::VIDEO_BAN}) {
            texts->setStringByTag(key, key);
        }
        bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [this](events::Event& e) {
            const auto& entry = static_cast<const table::EnterGameEvent&>(e);
            entryPopups.push_back(entry.entryData() ? entry.entryData()->popup : "");
        });
    }
    ~QuickGameTest() override { w.manager->closeAll(true); }

    std::shared_ptr<table::RoomModel> room(const char* name, bool video) {
        return std::make_shared<table::RoomModel>(
            name, table::PokerType::HOLDEM, table::GameType::REGULAR, video,
            table::RoomModel::Parts{games, nullptr, nullptr, bus, nullptr, log});
    }
    PopupQuickGameView& openQuickGame(const std::shared_ptr<table::RoomModel>& r) {
        w.manager->showPopup(theme::PopupClass::of<PopupQuickGameView>(),
                             table::EntryPointValues{r, std::nullopt, nullptr, std::nullopt});
        validate();
        return *dynamic_cast<PopupQuickGameView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupQuickGameView>()));
    }
    PopupQuickGameTablesView& openedList() {
        return *dynamic_cast<PopupQuickGameTablesView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupQuickGameTablesView>()));
    }
    const table::TableCriteria& entered() const { return *entries.back().criteria; }
    static std::unique_ptr<table::TableModel> table(int id, int blind, int users, int places = 5) {
        table::TableContract record;
        record.id = id;
        record.name = "Table " + std::to_string(id);
        record.minBlind = blind;
        record.minDeposit = blind * 80;
        record.pokerType = "HOLDEM";
        record.gameType = "REGULAR";
        record.usersCount = users;
        record.placesCount = places;
        auto model = std::make_unique<table::TableModel>();
        model->init(record);
        return model;
    }

    storage::Amf3ClassRegistry classes;
    storage::MemorySecureStore store;
    device::testing::SettingsHarness harness{*bus, log, classes};
    std::shared_ptr<device::SettingsManager> settings;
    std::shared_ptr<Camera> camera = std::make_shared<Camera>();
    std::shared_ptr<qx::testing::RecordingPrompts> prompts =
        std::make_shared<qx::testing::RecordingPrompts>();
    std::shared_ptr<Games> games = std::make_shared<Games>();
    std::vector<std::string> entryPopups;
};

TEST_F(QuickGameTest, TheFirstOpeningPlaysHoldemSmallAnyWithVideoAndStoresTheChoice) {
    auto& popup = openQuickGame(room("HOLDEM", false));
    EXPECT_TRUE(popup.videoGroupShown());
    EXPECT_EQ(popup.roomTypeText(), "SMALL");
    EXPECT_EQ(popup.playButton().styleNames().front(), "theme_style_name_button_action_green");
    tap(popup.playButton());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.back().fastSitDown);
    EXPECT_EQ(entered().pokerType(), table::PokerType::HOLDEM);
    EXPECT_EQ(entered().videoType(), table::VideoType::IS_VIDEO);
    EXPECT_EQ(entered().tableType(), table::TableType::ANY);
    EXPECT_EQ(entered().placeType(), table::PlaceType::ANY);
    EXPECT_DOUBLE_EQ(entered().amount(), 4000);  // SMALL's mid deposit
    EXPECT_THAT(entryPopups, ElementsAre(table::EntryPopups::QUICK_GAME));
    const auto stored = settings->getSettingValue(device::SettingName::LAST_TABLE_CRITERIA)
                            .objectAs<table::StoredTableCriteria>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->criteria().placeType(), table::PlaceType::ANY);
}

TEST_F(QuickGameTest, ThePlayButtonIsGreenFromTheLevelsMinimumDepositAndOtherwiseOpensTheMarket) {
    struct Case {
        double chips;
        const char* style;
        bool enters;
    };
    for (const Case c : {Case{3999, "theme_style_name_button_action_red", false},
                         Case{4000, "theme_style_name_button_action_green", true}}) {
        SCOPED_TRACE(c.chips);
        fakes->chips = c.chips;
        entries.clear();
        fakes->take();
        auto& popup = openQuickGame(room("HOLDEM", false));
        EXPECT_EQ(popup.playButton().styleNames().front(), c.style);
        tap(popup.playButton());
        EXPECT_EQ(entries.size(), c.enters ? 1u : 0u);
        if (!c.enters) {
            EXPECT_THAT(fakes->take(), ElementsAre("market chips"));
        }
        w.manager->closeAll(true);
    }
}

TEST_F(QuickGameTest, TheVideoRoomHasNoSwitchAndEveryPlayAsksTheCamera) {
    auto& popup = openQuickGame(room("VIDEO", true));
    EXPECT_FALSE(popup.videoGroupShown());
    struct Case {
        const char* what;
        std::string status;
        bool available;
        bool supported;
        const char* prompt;
    };
    const Case cases[] = {
        {"no camera", "granted", false, true, "Errors.errorMsgNoCamera prompt_iconWarning"},
        {"no camera support", "denied", false, false, "Errors.errorMsgNoCamera prompt_iconWarning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->status = c.status;
        camera->available = c.available;
        camera->supported = c.supported;
        prompts->shown.clear();
        tap(popup.playButton());
        EXPECT_TRUE(entries.empty());
        EXPECT_THAT(prompts->shown, ElementsAre(c.prompt));
    }
    // Asked, refused; asked again, granted: the play goes on by itself.
    camera->supported = true;
    camera->available = true;
    camera->status = "denied";
    prompts->shown.clear();
    tap(popup.playButton());
    ASSERT_TRUE(camera->pending);
    std::exchange(camera->pending, nullptr)("denied");
    EXPECT_THAT(prompts->shown, ElementsAre("Errors.errorCameraPermission prompt_iconInfo"));
    tap(popup.playButton());
    camera->status = "granted";
    std::exchange(camera->pending, nullptr)("granted");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entered().videoType(), table::VideoType::IS_VIDEO);
}

TEST_F(QuickGameTest, ABoxPairNeverEmptiesAndAStoredAnyPairSelectsBoth) {
    auto& popup = openQuickGame(room("HOLDEM", false));
    tap(popup.box(0));  // 5 off: 9 stays
    EXPECT_FALSE(popup.is5sits());
    EXPECT_TRUE(popup.is9sits());
    tap(popup.box(1));  // the only one off: the other comes on
    EXPECT_TRUE(popup.is5sits());
    EXPECT_FALSE(popup.is9sits());
    popup.videoSwitch()->setSelected(false);
    tap(popup.playButton());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entered().placeType(), table::PlaceType::FIVE);
    EXPECT_EQ(entered().videoType(), table::VideoType::NOT_VIDEO);
    w.manager->closeAll(true);

    // The next opening restores five seats, video off; both speeds (ANY) stay selected.
    auto& again = openQuickGame(room("HOLDEM", false));
    EXPECT_TRUE(again.is5sits());
    EXPECT_FALSE(again.is9sits());
    EXPECT_TRUE(again.isNormalType());
    EXPECT_TRUE(again.isFastType());
    EXPECT_FALSE(again.isVideoType());
}

TEST_F(QuickGameTest, SelectTableListsTheRoomWithWideCriteriaAndARowEntersItsTable) {
    auto holdem = room("HOLDEM", false);
    holdem->addTableModel(table(1, 49, 2));
    holdem->addTableModel(table(2, 50, 5));
    holdem->addTableModel(table(3, 100, 2));
    holdem->addTableModel(table(4, 100, 0));
    auto& popup = openQuickGame(holdem);
    popup.videoSwitch()->setSelected(false);
    tap(popup.selectTableButton());
    auto& list = openedList();
    EXPECT_EQ(list.title(), "Hold'em tables");
    // The blind of 49 is never listed.
    std::vector<int> ids;
    for (auto* t : list.shownTables()) {
        ids.push_back(t->id());
    }
    EXPECT_THAT(ids, ElementsAre(2, 3, 4));
    validate();
    auto* full = list.rowFor(0);
    auto* some = list.rowFor(1);
    auto* empty = list.rowFor(2);
    ASSERT_TRUE(full && some && empty);
    EXPECT_EQ(full->participantsText(), "5/5");
    EXPECT_EQ(full->participantsStyle(), "theme_style_name_label_semilarge_centered_red");
    EXPECT_EQ(full->participantTint(), 0xBB0000u);
    EXPECT_EQ(full->arrowTint(), 0x808080u);
    EXPECT_EQ(some->participantsStyle(), "theme_style_name_label_semilarge_centered_green");
    EXPECT_EQ(some->participantTint(), 0x3AFB5Au);
    EXPECT_EQ(empty->participantsStyle(), "theme_style_name_label_semilarge_centered");
    EXPECT_EQ(empty->participantTint(), 0xFFFFFFu);
    // A table whose last player left goes to the end.
    list.removeTable(*holdem->getTableById(2));
    ids.clear();
    for (auto* t : list.shownTables()) {
        ids.push_back(t->id());
    }
    EXPECT_THAT(ids, ElementsAre(3, 4, 2));
    validate();
    // A tap on the full table's row still enters it, by its model, from the list.
    tap(list.rowFor(2)->enterButton());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_NE(entries.back().tableModel, nullptr);
    EXPECT_EQ(entries.back().tableModel->id(), 2);
    EXPECT_FALSE(entries.back().fastSitDown);
    EXPECT_THAT(entryPopups, ElementsAre(table::EntryPopups::QUICK_GAME_TABLES));
    // Closing the list clears the room and its live updates.
    w.manager->closePopup(&list);
    validate();
    EXPECT_TRUE(holdem->tables().empty());
    EXPECT_THAT(games->calls, ElementsAre("unSubscribeOnTable HOLDEM_REGULAR_ALL"));
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupQuickGameView>()));
}

}  // namespace
}  // namespace qx::lobby::test
