#pragma once

#include <memory>

#include "app/standin/StandInStep.h"
#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/rooms/RoomService.h"
#include "table/session/teardown/EntryPointValues.h"

namespace qx::app {

// The lobby's quick game until the lobby is built: the first lobby of the run enters a
// table as the quick-game popup's play does, with the stored criteria, else the form's
// defaults (Hold'em, the smallest stake, any speed and seat count, video on). The chip
// and camera checks of the popup are left to the table session.
class QuickGameEntry {
public:
    explicit QuickGameEntry(inject::Injector& injector) : injector_(injector) {}

    void enterOnce() {
        if (entered_) {
            return;
        }
        entered_ = true;
        enter();
    }

    // A quick game by the stored criteria (the stand-in lobby's tap).
    void enter() {
        const auto settings = injector_.getInstance<device::SettingsManager>();
        table::TableCriteria criteria = storedOrDefault(*settings);
        settings->setSetting(device::SettingName::LAST_TABLE_CRITERIA,
                             device::SettingValue(std::make_shared<table::StoredTableCriteria>(criteria)));
        const auto room =
            injector_.getInstance<table::RoomService>()->getRoomByName(table::RoomService::ROOM_HOLDEM);
        table::EnterGameEvent enter(
            table::EnterGameTablePayload::withCriteria(std::make_shared<table::TableCriteria>(criteria),
                                                       true),
            table::EntryGamePointData{table::EntryPopups::QUICK_GAME,
                                      table::EntryPointValues{room, criteria, nullptr, std::nullopt}});
        injector_.getInstance<IQXEventDispatcher>()->dispatchEvent(enter);
    }

private:
    table::TableCriteria storedOrDefault(const device::SettingsManager& settings) {
        if (const auto stored = settings.getSettingValue(device::SettingName::LAST_TABLE_CRITERIA)
                                    .objectAs<table::StoredTableCriteria>()) {
            return stored->criteria();
        }
        table::TableCriteria criteria = injector_.getInstance<table::ITableCriteriaFactory>()->createCriteria(
            table::PokerType::HOLDEM, table::GameType::REGULAR, table::VideoType::IS_VIDEO,
            table::TableType::ANY, table::PlaceType::ANY);
        const auto& small =
            injector_.getInstance<table::IGameInfoService>()->stakeLevels().level(table::RoomType::SMALL);
        criteria.setAmount(small.midDeposit);
        criteria.setIdRoomType(static_cast<std::int32_t>(table::RoomType::SMALL));
        return criteria;
    }

    inject::Injector& injector_;
    bool entered_ = false;
};

// Stand-in of the lobby's creation: no lobby assets yet, only the event that shows it;
// then the quick game of the first lobby, where the table session is wired.
class CreateLobbyCommand final : public StandInStep {
public:
    explicit CreateLobbyCommand(inject::Injector& injector)
        : StandInStep(injector, "CreateLobbyCommand"),
          dispatcher_(injector.getInstance<IQXEventDispatcher>()),
          quickGame_(injector.tryGetInstance<QuickGameEntry>()) {}

protected:
    void work() override {
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_LOBBY);
        const auto quickGame = quickGame_;
        dispatchComplete(true);
        if (quickGame) {
            quickGame->enterOnce();
        }
    }

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<QuickGameEntry> quickGame_;
};

}  // namespace qx::app
