/*
 * Reads the current minimum blind of the entered tourney table and stores it in the game model.
 * The constructor captures the table id and a weak reference to the game; each attempt sends that
 * id, and the reply handler first checks that the game still exists. A result that reaches a live
 * game completes with success, even if it carries no blind or the model refuses the value.
 */
#include "tourney/service/GetTourneyBlindsCommand.h"

#include <cmath>

#include "platform/inject/DirectCommandMap.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyTableRecords.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

GetTourneyBlindsCommand::GetTourneyBlindsCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()), logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
    const auto game = injector.tryGetInstance<table::PokerGameModel>();
    game_ = game;
    tableId_ = tableIdOf(game);
}

void GetTourneyBlindsCommand::executeInternal() {
    logger_->debug("execute");
    auto responder =
        requestReplies(*this, logger_, "blinds, tableId: " + std::to_string(tableId_), FailedReply::ByKind,
                       [this](const server::Result& data) {
                           const auto game = game_.lock();
                           if (!game || isCancelled()) {
                               logger_->warn("canceled: {0}", tableId_);
                               return;
                           }
                           const auto* record = data.get<TourneyBlindsContract>();
                           logger_->debug("complete: {0}", record ? record->minBlind : std::nan(""));
                           // NaN marks an absent blind and must be caught before the cast, since
                           // converting NaN to int is undefined. The cast drops a fraction: 25.5
                           // becomes 25.
                           if (record && !std::isnan(record->minBlind)) {
                               try {
                                   game->setMinBlind(static_cast<int>(record->minBlind));
                               } catch (const std::exception& e) {
                                   logger_->error("blinds refused: {0}", e.what());
                               }
                           }
                           dispatchComplete(true);
                       });
    request_ = service_->getTourneyBlinds(tableId_, std::move(responder), TIME_OUT);
}

}  // namespace qx::tourney
