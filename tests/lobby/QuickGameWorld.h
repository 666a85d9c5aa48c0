/*
 * Stands up a lobby with all that the quick-game popup and the table list ask the injector for, so
 * that a test can open them and see what a play sends out. The constructor starts the settings on
 * the memory store and maps the doubles, and must do so before the first popup opens. Tests then
 * pass a room to openQuickGame, work the returned view and read the outcome from entered,
 * entryPopups and the lists the doubles keep. The doubles are members, so a test can change the
 * camera's state between two taps.
 */
#pragma once

// The quick-game popup's and the table list's neighbours: the stake levels of a fixed
// blinds list, the device's settings in a memory store, a camera, the room's server side.

#include <gmock/gmock.h>

#include "LobbyWorld.h"
#include "device/SettingName.h"
#include "device/SettingsHarness.h"
#include "lobby/view/quick/PopupQuickGameTablesView.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/quick/PopupQuickGameViewMediator.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "support/RecordingPrompts.h"
#include "support/TableServiceDoubles.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/game/IGameService.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/table/TableContract.h"
#include "table/session/table/TableModel.h"

namespace qx::lobby::test {

using Blinds = qx::testing::FixedBlinds;

class Camera final : public table::ICameraService {
public:
    // The defaults let a play through: a test changes just the fields its case is about.
    std::string status = GRANTED;
    bool available = true;
    bool supported = true;
    // Holds the answer to an open request until the test calls it, which makes the moment of the
    // player's decision a step of the test. Tests take it out with std::exchange, so a non-null
    // value means that a request is waiting.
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
class Games final : public qx::testing::QuietGameService {
public:
    std::vector<std::string> calls;
    void unSubscribeOnTable(const std::string& a, const std::string& b, const std::string& c) override {
        // The three parts are joined into one name: HOLDEM, REGULAR and ALL are noted as
        // "unSubscribeOnTable HOLDEM_REGULAR_ALL".
        calls.push_back("unSubscribeOnTable " + a + "_" + b + "_" + c);
    }
};

class QuickGameWorld : public LobbyWorld {
public:
    explicit QuickGameWorld(int scale = 1) : LobbyWorld(scale) {
        // Registered before the settings start, because the last table criteria are stored as an
        // object of this class and read back as one.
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
        // These messages read as their own keys, so a test can compare a shown prompt with the key
        // itself.
        for (const char* key :
             {PopupQuickGameViewMediator::NO_CAMERA, PopupQuickGameViewMediator::CAMERA_REFUSED,
              PopupQuickGameViewMediator::VIDEO_BAN}) {
            texts->setStringByTag(key, key);
        }
        // Notes which popup each entry came from; an entry without data adds an empty string,
        // which keeps one item for each event.
        bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [this](events::Event& e) {
            const auto& entry = static_cast<const table::EnterGameEvent&>(e);
            entryPopups.push_back(entry.entryData() ? entry.entryData()->popup : "");
        });
    }
    // The body runs before the members are destroyed, so popups close while the settings, the
    // camera and the other doubles still exist.
    ~QuickGameWorld() { w.manager->closeAll(true); }

    // The poker type is HOLDEM whatever the name says; the name and the video flag are what a test
    // varies.
    std::shared_ptr<table::RoomModel> room(const char* name, bool video) {
        return std::make_shared<table::RoomModel>(
            name, table::PokerType::HOLDEM, table::GameType::REGULAR, video,
            table::RoomModel::Parts{games, nullptr, nullptr, bus, nullptr, log});
    }
    // The cast's result is dereferenced unchecked, so the popup must be showing once validate
    // returns.
    PopupQuickGameView& openQuickGame(const std::shared_ptr<table::RoomModel>& r) {
        w.manager->showPopup(theme::PopupClass::of<PopupQuickGameView>(),
                             table::EntryPointValues{r, std::nullopt, nullptr, std::nullopt});
        validate();
        return *dynamic_cast<PopupQuickGameView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupQuickGameView>()));
    }
    // Call it only after the select-table button has opened the list: a missing popup would be a
    // null dereference.
    PopupQuickGameTablesView& openedList() {
        return *dynamic_cast<PopupQuickGameTablesView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupQuickGameTablesView>()));
    }
    // Needs at least one entry, so tests assert the size of entries first.
    const table::TableCriteria& entered() const { return *entries.back().criteria; }
    // The deposit follows the blind at 80 to 1: a blind of 50 gives 4000.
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

    // Declared ahead of the harness, which takes the registry by reference: members are built in
    // this order and destroyed in reverse.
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

}  // namespace qx::lobby::test
