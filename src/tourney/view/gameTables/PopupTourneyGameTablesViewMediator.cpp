/*
 * Runs the tourney list popup from loading to clean-up. initialize takes the finder's data, shows
 * the room's tables if they are already loaded and otherwise requests them and waits for the
 * room's events. showTables then filters the tables through choose and gives the view either rows
 * or an empty message. Entering a row opens an information popup instead of the table. The rows
 * point at tables owned by the room, so destroy must clear the rows before it clears the room.
 */
#include "tourney/view/gameTables/PopupTourneyGameTablesViewMediator.h"

#include <algorithm>
#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "lobby/view/quick/EnterTableEvent.h"
#include "platform/ui/controls/Button.h"
#include "table/model/events/TableEvents.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/TourneyFormatters.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"

namespace qx::tourney {

PopupTourneyGameTablesViewMediator::PopupTourneyGameTablesViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      blinds_(injector.tryGetInstance<table::IGameInfoService>()),
      logger_(injector.getInstance<logging::ILogger>()),
      amounts_(formattersOf(injector).amounts) {}

PopupTourneyGameTablesViewMediator::~PopupTourneyGameTablesViewMediator() {
    stopListening();
}

void PopupTourneyGameTablesViewMediator::initialize() {
    // Comes before anything that can lead to setTables, since the rows take the formatter when
    // they are made.
    view().setAmounts(amounts_);
    if (const auto* data = view().data().get<TourneyTablesData>()) {
        // The copy shares ownership of the room, so the room lasts as long as this mediator needs
        // it.
        data_ = *data;
    }
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    view().setTitle(locale_->getPhrase("popups.quickGame.tables.tourneys"));
    addViewListener(view(), lobby::EnterTableEvent::ON_ENTER_GAME_TRIGGERED, [this](events::Event& event) {
        // Stopped before the check below, so no listener further up acts on the event even when
        // the row is not a tourney.
        event.stopPropagation();
        auto* row = dynamic_cast<TourneyTableModel*>(static_cast<lobby::EnterTableEvent&>(event).table());
        if (!row) {
            return;
        }
        // The room owns and destroys its tables when the list closes, so the popup on top
        // works on a copy; both follow the table pushes.
        auto copy = row->clone();
        // The shared pointer takes over the clone, and only then does the unique one release it.
        // If the cast fails, the unique pointer still owns the clone and frees it.
        std::shared_ptr<TourneyTableModel> model(dynamic_cast<TourneyTableModel*>(copy.get()));
        if (!model) {
            return;
        }
        (void)copy.release();
        popups_->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), model);
    });
    // Without data or a room the popup keeps only its title and close control.
    if (!data_ || !data_->roomModel) {
        return;
    }
    auto& room = *data_->roomModel;
    if (!room.tables().empty()) {
        showTables();
        return;
    }
    const auto listen = [this, &room](std::string_view event, events::Listener listener) {
        // The type and id are kept together because stopListening needs both to remove a listener.
        roomListeners_.emplace_back(std::string(event), room.addEventListener(event, std::move(listener)));
    };
    listen(table::GameEvent::ON_GET_ROOM_TABLES_COMPLETE, [this](events::Event&) {
        view().hideLoadingBar();
        showTables();
    });
    listen(table::GameEvent::ON_FOUND_TABLES_ERROR, [this](events::Event&) { view().hideLoadingBar(); });
    // Requested only after both listeners are in place, so no reply is missed.
    room.getTables(data_->tableCriteria);
    view().showLoadingBar();
}

std::vector<table::TableModel*> PopupTourneyGameTablesViewMediator::choose(
    const TourneyTablesData& data, const std::vector<table::TableModel*>& tables,
    const table::StakeLevel* level) {
    std::vector<table::TableModel*> kept;
    // The relevant list ignores kinds and stakes and asks only that somebody has joined.
    if (data.isActual) {
        for (auto* table : tables) {
            if (table->usersCount() > 0) {
                kept.push_back(table);
            }
        }
        // Fewest free places first; equal ones keep the room's order.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const table::TableModel* a, const table::TableModel* b) {
                             // For 6/9, 8/9 and 2/3 the free places are 3, 1 and 1, so the order
                             // becomes 8/9, 2/3, 6/9.
                             return a->placesCount() - a->usersCount() < b->placesCount() - b->usersCount();
                         });
        return kept;
    }
    for (auto* table : tables) {
        const auto* tourney = dynamic_cast<const TourneyTableModel*>(table);
        // An empty list of kinds matches nothing, so every table is dropped.
        if (!tourney || std::find(data.tourneyTypes.begin(), data.tourneyTypes.end(), tourney->type()) ==
                            data.tourneyTypes.end()) {
            continue;
        }
        // The table's deposits must lie within the level's, ends included: for a level of 100 to
        // 500, a table of 100 to 500 stays and one of 50 to 200 goes. A null level skips this
        // test.
        if (level &&
            (!(table->minDeposit() >= level->minDeposit) || !(table->maxDeposit() <= level->maxDeposit))) {
            continue;
        }
        kept.push_back(table);
    }
    return kept;
}

void PopupTourneyGameTablesViewMediator::showTables() {
    // The rows are chosen once, so later room events must not build the list again.
    stopListening();
    std::vector<table::TableModel*> tables;
    for (const auto& table : data_->roomModel->tables()) {
        tables.push_back(table.get());
    }
    // Null when the finder gave no room type or there is no blinds service.
    const table::StakeLevel* level =
        data_->roomType && blinds_ ? &blinds_->stakeLevels().level(*data_->roomType) : nullptr;
    const auto kept = choose(*data_, tables, level);
    if (kept.empty()) {
        if (data_->isActual) {
            view().showNoActualTourneys();
        } else {
            view().showNoResults();
        }
        return;
    }
    for (const auto* table : kept) {
        const auto* tourney = dynamic_cast<const TourneyTableModel*>(table);
        // Only logs: a tourney with 10 prize places is still listed, without a garland.
        if (tourney && tourney->prizePlacesCount() > TourneyGameTableItemRenderer::PICTURED_PRIZE_PLACES) {
            logger_->warn("no prize icon for {0} prize places, tableId: {1}", tourney->prizePlacesCount(),
                          tourney->id());
        }
    }
    view().setTables(kept);
    view().showList();
}

void PopupTourneyGameTablesViewMediator::destroy() {
    view().hideLoadingBar();
    // The rows let go of the tables before the room destroys them.
    view().removeAllTables();
    if (data_ && data_->roomModel) {
        data_->roomModel->removeAllTables();
        data_->roomModel->unSubscribeTablesListener();
    }
    stopListening();
}

void PopupTourneyGameTablesViewMediator::stopListening() {
    // Listeners are added only once data_ and its room are known to exist, so with neither the
    // loop is empty and nothing is dereferenced. Clearing the list lets destroy and the destructor
    // both call this.
    for (const auto& [type, id] : roomListeners_) {
        data_->roomModel->removeEventListener(type, id);
    }
    roomListeners_.clear();
}

}  // namespace qx::tourney
