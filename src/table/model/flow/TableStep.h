#pragma once

#include <memory>
#include <optional>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

// The base of the hand's steps: each receives the table game model as payload.
class TableStep {
public:
    explicit TableStep(inject::Injector& injector);

protected:
    PokerGameModelPtr model_;
    logging::LoggerPtr log_;
};

// Raises a view event on the table game model when something listens to it.
void raiseOnModel(PokerGameModel& model, std::string_view type, EventData data = {});

}  // namespace qx::table
