#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"

namespace qx {
class IQXEventDispatcher;
class UserApplicationModel;
}  // namespace qx
namespace qx::format {
class DateTimeFormatter;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class ITableCriteriaFactory;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::tourney {

// What taking the player's own sit-and-go seat needs.
struct TourneySeatServices {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<table::ITableCriteriaFactory> criteria;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<theme::IPromptManager> prompts;
    std::shared_ptr<locale::ILocaleUtil> locale;
    // The ban's end reads in the run's date formatter.
    format::DateTimeFormatter* dates = nullptr;
};

// The run's: the table criteria factory and the bus it must map, the rest if mapped.
TourneySeatServices tourneySeatServicesOf(inject::Injector& injector);

// At a video tourney, a running video-board ban with an end shows its prompt (the end
// and the reason) and stops the entry; otherwise "enter_game" goes by the player's own
// id with the flag that takes the registered seat. Returns whether the entry was sent.
bool takeOwnTourneySeat(const TourneySeatServices& services, bool videoTable);

}  // namespace qx::tourney
