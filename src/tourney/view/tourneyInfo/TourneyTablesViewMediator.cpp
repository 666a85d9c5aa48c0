/*
 * Feeds the tables page from the tourney model and turns a press on a row into a seat or a table
 * entry. A single-table tourney is shown at once; a multi-table one that has started first has its
 * tables loaded by a command, whose end is heard as an event on the model. A press then ends in
 * one of three ways: taking the user's own seat, entering the table through the event bus, or a
 * warning. The listeners refer to this mediator, so destroy drops them before the model.
 */
#include "tourney/view/tourneyInfo/TourneyTablesViewMediator.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/GetTourneyTablesModelCommand.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::tourney {

TourneyTablesViewMediator::TourneyTablesViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      tourneys_(injector.getInstance<SnGTourneyGameService>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()),
      seat_(tourneySeatServicesOf(injector)) {}

void TourneyTablesViewMediator::initialize() {
    view().setEnvironment(popups_->environment());
    model_ = view().model();
    // With no model the row listener is not attached either, so the page stays inert.
    if (!model_) {
        return;
    }
    if (!model_->isMultiTable()) {
        view().setTablesModel(model_->tables());
    } else {
        statusListener_ =
            events::ScopedListener(*model_, tourney_event::UPDATE_STATUS, [this](events::Event&) {
                if (model_->status() == TourneyStatus::TOURNEY_STARTED) {
                    loadTables();
                }
            });
        // Tables not yet loaded are requested only once the tourney runs. In other states the rows
        // the model already holds are shown, and the status listener above starts the load when
        // the tourney begins.
        if (model_->status() == TourneyStatus::TOURNEY_STARTED && !model_->tablesDataAreInit()) {
            view().showLoadingBar();
            loadTables();
        } else {
            view().setTablesModel(model_->tables());
        }
    }
    addViewListener(view(), TourneyTableTriggeredEvent::ON_TABLE_TRIGGERED, [this](events::Event& event) {
        event.stopPropagation();
        onTable(static_cast<TourneyTableTriggeredEvent&>(event).table());
    });
}

void TourneyTablesViewMediator::loadTables() {
    // Attached before the command runs, so an answer raised during execute() is not missed.
    // Assigning also replaces the listener of an earlier load.
    tablesListener_ =
        events::ScopedListener(*model_, tourney_event::TOURNEY_TABLES_INIT, [this](events::Event&) {
            view().hideLoadingBar();
            view().setTablesModel(model_->tables());
        });
    if (direct_) {
        direct_->map<GetTourneyTablesModelCommand>().withPayload<TourneyTableModel>(model_).execute();
    }
}

void TourneyTablesViewMediator::warn() {
    if (seat_.prompts) {
        seat_.prompts->showPrompt(seat_.locale->getPhrase("popups.tourneyInfo.tables.warning"),
                                  theme::PromptIcon::ICON_WARNING);
    }
}

void TourneyTablesViewMediator::onTable(const TourneyTableRow& table) {
    if (!model_) {
        return;
    }
    // The user's own tourney is matched by its main table or by its own id. For example, a
    // multi-table model with id 7 and main table 12 is own when the service reports table 12 or
    // table 7.
    const bool own = tourneys_->isTourneyAvailable() &&
                     ((model_->isMultiTable() && model_->mainTableId() == tourneys_->tableId()) ||
                      model_->id() == tourneys_->tableId());
    const std::string status = model_->status();
    if (own && status == TourneyStatus::REGISTRATION_FINISH) {
        // Taken first: closing every popup ends this mediator.
        const TourneySeatServices seat = seat_;
        // Read now because closeAll can lead to destroy(), which resets model_. From that call on
        // only the locals are used.
        const bool video = model_->video();
        popups_->closeAll();
        takeOwnTourneySeat(seat, video);
        return;
    }
    // Before the start there is no table to enter, and neither an empty row nor one with the id -1
    // names a table that can be opened.
    if (status != TourneyStatus::TOURNEY_STARTED || !table || table->id() == -1) {
        warn();
        return;
    }
    // The tourney's own row lists the model without owning it: the entry owns the model.
    std::shared_ptr<table::TableModel> model = table->id() == model_->id()
                                                   ? std::shared_ptr<table::TableModel>(model_, model_.get())
                                                   : std::dynamic_pointer_cast<table::TableModel>(table);
    // Null here means that the row's table is some other kind of ITableModel, which the entry
    // event cannot carry.
    if (!model) {
        warn();
        return;
    }
    table::EnterGameEvent enter(table::EnterGameTablePayload::withTableModel(std::move(model)));
    seat_.bus->dispatchEvent(enter);
}

void TourneyTablesViewMediator::destroy() {
    statusListener_.reset();
    tablesListener_.reset();
    model_.reset();
}

}  // namespace qx::tourney
