/*
 * Fills the table list popup from the room and criteria in its data, and turns a row's enter event
 * into entering that table. initialize() shows the room's tables at once if it has some; otherwise
 * it subscribes to the room and requests them, and the room's events then fill or shrink the list.
 * destroy() empties the view before the room, because the rows hold pointers to tables the room
 * owns.
 */
#include "lobby/view/quick/PopupQuickGameTablesViewMediator.h"

#include <algorithm>
#include <cctype>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/LobbyFormatters.h"
#include "lobby/view/quick/EnterTableEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/table/RoomTables.h"
#include "table/session/table/TableModel.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby {

namespace {
// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char can have; "Omaha" becomes "omaha".
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

PopupQuickGameTablesViewMediator::PopupQuickGameTablesViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      tourneys_(injector.tryGetInstance<ITourneyPopups>()) {}

// Covers teardown without destroy(): the room's listeners capture this and must not outlive it.
// After destroy() the list is empty and nothing happens.
PopupQuickGameTablesViewMediator::~PopupQuickGameTablesViewMediator() {
    stopListening();
}

void PopupQuickGameTablesViewMediator::initialize() {
    view().setAmounts(formattersOf(injector()).amounts);
    if (const auto* values = view().data().get<table::EntryPointValues>()) {
        room_ = values->room;
        criteria_ = values->tableCriteria;
    }
    // Closing is wired before the early returns below, so the popup can be closed even without a
    // room or criteria.
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    addViewListener(view(), EnterTableEvent::ON_ENTER_GAME_TRIGGERED, [this](events::Event& event) {
        event.stopPropagation();
        enter(static_cast<EnterTableEvent&>(event).table());
    });
    // The phrase key ends in the lower-case variant name; without criteria the title falls back to
    // holdem.
    const std::string type = criteria_ ? lower(std::string(criteria_->pokerType().value())) : "holdem";
    const std::string variant = locale_->getPhrase("popups.quickGame.parameters.pokerType." + type);
    view().setTitle(locale_->getPhrase("popups.quickGame.tables.caption", variant));
    if (!room_ || !criteria_) {
        return;
    }
    if (!room_->tables().empty()) {
        showRoomTables();
        return;
    }
    // Keeps the type and id of each listener, which stopListening() needs to remove it.
    const auto listen = [this](std::string_view event, events::Listener listener) {
        roomListeners_.emplace_back(std::string(event), room_->addEventListener(event, std::move(listener)));
    };
    listen(table::GameEvent::ON_GET_ROOM_TABLES_COMPLETE, [this](events::Event&) {
        view().hideLoadingBar();
        showRoomTables();
    });
    listen(table::GameEvent::ON_FOUND_TABLES_ERROR, [this](events::Event&) { view().hideLoadingBar(); });
    listen(table::GameEvent::PLAYERS_LEFT_TABLE, [this](events::Event& event) {
        const auto* left = static_cast<table::GameEvent&>(event).data().get<table::PlayersLeftTableData>();
        // Missing data and an id the room doesn't know both give null here, and the list then
        // stays as it is.
        if (const table::TableModel* table = left ? room_->getTableById(left->id) : nullptr) {
            view().removeTable(*table);
        }
    });
    room_->getTables(*criteria_);
    view().showLoadingBar();
}

void PopupQuickGameTablesViewMediator::showRoomTables() {
    std::vector<table::TableModel*> tables;
    for (const auto& table : room_->tables()) {
        tables.push_back(table.get());
    }
    view().setTables(tables);
    view().showList();
}

void PopupQuickGameTablesViewMediator::enter(table::TableModel* table) {
    if (!table) {
        return;
    }
    if (table->isTourney()) {
        if (tourneys_) {
            tourneys_->showPopupTourneyInfo(*table);
        }
        return;
    }
    // The event gets a clone, since destroy() makes the room drop its own tables.
    auto copy = table->clone();
    // If the cast fails, copy still owns the clone and frees it on return; otherwise the release
    // below leaves model as the only owner.
    std::shared_ptr<table::TableModel> model(dynamic_cast<table::TableModel*>(copy.get()));
    if (!model) {
        return;
    }
    (void)copy.release();
    table::EnterGameEvent enter(
        table::EnterGameTablePayload::withTableModel(std::move(model)),
        table::EntryGamePointData{table::EntryPopups::QUICK_GAME_TABLES,
                                  table::EntryPointValues{room_, criteria_, nullptr, std::nullopt}});
    bus_->dispatchEvent(enter);
}

void PopupQuickGameTablesViewMediator::destroy() {
    view().hideLoadingBar();
    // The rows let go of the tables before the room destroys them.
    view().removeAllTables();
    if (room_) {
        room_->removeAllTables();
        room_->unSubscribeTablesListener();
    }
    stopListening();
}

void PopupQuickGameTablesViewMediator::stopListening() {
    // room_ needs no check: an entry is added only after initialize() has found a room, and
    // nothing here resets it.
    for (const auto& [type, id] : roomListeners_) {
        room_->removeEventListener(type, id);
    }
    roomListeners_.clear();
}

}  // namespace qx::lobby
