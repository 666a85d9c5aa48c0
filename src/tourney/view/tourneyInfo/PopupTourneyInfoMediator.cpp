#include "tourney/view/tourneyInfo/PopupTourneyInfoMediator.h"

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/model/events/TableEvents.h"
#include "table/session/game/IGameService.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "table/session/table/TableContract.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/GetTourneyPlayersCommand.h"
#include "tourney/view/tourneyInfo/TourneyTablesView.h"

namespace qx::tourney {

PopupTourneyInfoMediator::PopupTourneyInfoMediator(inject::Injector& injector)
    : ViewMediator(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      games_(injector.tryGetInstance<table::IGameService>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()) {}

PopupTourneyInfoMediator::~PopupTourneyInfoMediator() {
    if (games_) {
        games_->removeTableUpdateHandler(this);
    }
}

void PopupTourneyInfoMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    if (const auto* model = view().data().get<std::shared_ptr<TourneyTableModel>>(); model && *model) {
        takeModel(*model);
        listenTabs();
        return;
    }
    const auto* request = view().data().get<TourneyInfoRequest>();
    if (!request) {
        return;
    }
    requestedId_ = request->tableId;
    view().setTitle(request->tableName);
    view().showLoadingBar();
    // The same answer serves other askers: only this table's tourney model is taken.
    answerListener_ = addContextListener(
        std::string(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT), [this](events::Event& event) {
            const auto* table =
                static_cast<table::GameEvent&>(event).data().get<std::shared_ptr<table::ITableModel>>();
            auto model = table ? std::dynamic_pointer_cast<TourneyTableModel>(*table) : nullptr;
            if (!model || model->id() != requestedId_ || model_) {
                return;
            }
            view().hideLoadingBar();
            removeContextListener(std::string(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT),
                                  answerListener_);
            answerListener_ = 0;
            takeModel(std::move(model));
            listenTabs();
        });
    bus_->dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_TABLE_MODEL_BY_ID,
                                                   table::TableIdData{static_cast<double>(requestedId_)});
}

void PopupTourneyInfoMediator::listenTabs() {
    for (const char* type : PopupTourneyInfo::TAB_TYPES) {
        addViewListener(view(), type, [this, type](events::Event&) {
            if (model_) {
                view().showViewByType(type, model_);
            }
        });
    }
}

void PopupTourneyInfoMediator::takeModel(std::shared_ptr<TourneyTableModel> model) {
    if (model_) {
        throw std::logic_error("Table model already exists");
    }
    model_ = std::move(model);
    if (games_) {
        games_->addTableUpdateListener(this, [this](const table::TableContractWrapper& update) {
            if (!model_ || !update.table || update.table->id != model_->id()) {
                return;
            }
            try {
                model_->setStatus(update.table->tourneyStatus);
            } catch (const std::invalid_argument&) {
                // A status the model refuses leaves the one it has.
            }
            model_->setUsersCount(update.table->usersCount);
        });
    }
    usersListener_ = events::ScopedListener(*model_, table::table_event::UPDATE_USERS_COUNT,
                                            [this](events::Event&) { loadPlayers(); });
    view().setTitle(model_->name());
    view().showFirstView(model_);
    loadPlayers();
}

void PopupTourneyInfoMediator::loadPlayers() {
    if (!model_) {
        return;
    }
    if (model_->usersCount() > 0) {
        if (direct_) {
            direct_->map<GetTourneyPlayersCommand>().withPayload<TourneyTableModel>(model_).execute();
        }
    } else {
        model_->removeTourneyPlayers();
    }
}

void PopupTourneyInfoMediator::destroy() {
    view().hideLoadingBar();
    usersListener_.reset();
    if (games_) {
        games_->removeTableUpdateHandler(this);
    }
    model_.reset();
    requestedId_ = 0;
}

}  // namespace qx::tourney
