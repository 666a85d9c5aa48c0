/*
 * Supplies the steps with their model and logger, and with one way to raise events on that model.
 */
#include "table/model/flow/TableStep.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

TableStep::TableStep(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()), log_(injector.getInstance<logging::ILogger>()) {}

void raiseOnModel(PokerGameModel& model, std::string_view type, EventData data) {
    // With no listener, no event object is built.
    if (model.hasEventListener(type)) {
        PokerGameEvent event{std::string(type), std::move(data)};
        model.dispatchEvent(event);
    }
}

}  // namespace qx::table
