/*
 * Loads the tables of a tourney into its table model. Each attempt requests them by the model's
 * id; the reply handler has the table factory build models from the contracts, then hands the
 * finished list over in one call. A reply of the wrong type, or a record the factory throws on,
 * fails the attempt.
 */
#include "tourney/service/GetTourneyTablesModelCommand.h"

#include <cmath>

#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableFactory.h"
#include "tourney/model/ExtendedTimer.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

GetTourneyTablesModelCommand::GetTourneyTablesModelCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      factory_(injector.getInstance<table::ITableFactory>()),
      model_(injector.getInstance<TourneyTableModel>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

void GetTourneyTablesModelCommand::executeInternal() {
    auto responder =
        requestReplies(*this, logger_, "tables", FailedReply::Retried, [this](const server::Result& data) {
            const auto* record = data.get<table::TablesContract>();
            if (!record) {
                logger_->error("result error: {0}", data.toString());
                dispatchFail();
                return;
            }
            // Collected apart from the model: if building one of five tables throws, model_ keeps
            // what it held and no partial list reaches it.
            TourneyTableModel::Tables tables;
            try {
                for (auto& model : factory_->getTablesByContract(record->tables)) {
                    std::shared_ptr<table::TableModel> shared = std::move(model);
                    // The aliasing constructor shares ownership with shared and exposes the
                    // interface pointer.
                    tables.push_back(std::shared_ptr<table::ITableModel>(shared, shared.get()));
                }
            } catch (const std::exception& e) {
                logger_->error("result error: {0}", e.what());
                dispatchFail();
                return;
            }
            model_->initTablesData(std::move(tables));
            dispatchComplete(true);
        });
    request_ = service_->getSnGTourneyTables(model_->id(), std::move(responder), TIME_OUT);
}

}  // namespace qx::tourney
