#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"

namespace qx::table {
class ITableModel;
}

namespace qx::tourney {

class ITourneyRegisterListener;
class ITourneyDeregisterListener;

// The application events of registration, on the application-wide dispatcher.
class TourneyEvent final : public DataEvent {
public:
    static constexpr const char* ON_SNG_REGISTER = "on_sng_register";
    static constexpr const char* ON_SNG_REGISTER_COMPLETE = "on_sng_register_complete";
    static constexpr const char* ON_SNG_REGISTER_ERROR = "on_sng_register_error";
    static constexpr const char* ON_SNG_DEREGISTER = "on_sng_deregister";
    static constexpr const char* ON_SNG_DEREGISTER_COMPLETE = "on_sng_deregister_complete";
    static constexpr const char* ON_SNG_DEREGISTER_ERROR = "on_sng_deregister_error";
    static constexpr const char* ON_KNOCKOUT_PLAYER = "on_knockout_player";

    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<TourneyEvent>(); }
};

// The data of "on_sng_register": the listener is told the outcome. The table is shared
// so that the command may keep it past the dispatch.
struct RegisterSnGData {
    std::shared_ptr<table::ITableModel> tableModel;
    std::weak_ptr<ITourneyRegisterListener> listener;
};

struct DeregisterSnGData {
    int tableId = -1;
    std::weak_ptr<ITourneyDeregisterListener> listener;
};

}  // namespace qx::tourney
