/*
 * Declares the mediator that turns the exit prompt's answer into a table change or an exit. It
 * holds its services, the criteria and the last announced game between initialize and release.
 */
#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/criteria/TableCriteria.h"
#include "tourney/view/exitTourney/PopupExitTourneyView.h"

namespace qx {
class IQXEventDispatcher;
class UserService;
}  // namespace qx
namespace qx::theme {
class PopupManager;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class ISnGLeaving;
}

namespace qx::tourney {

class PopupExitTourneyViewMediator final : public inject::ViewMediator<PopupExitTourneyView> {
public:
    explicit PopupExitTourneyViewMediator(inject::Injector& injector);
    ~PopupExitTourneyViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void yes();
    void release();

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<inject::RelaxedEventMap> relaxed_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<table::ISnGLeaving> tourneys_;
    // Null when the prompt is about leaving without a new table.
    std::shared_ptr<table::TableCriteria> criteria_;
    table::PokerGameModelPtr game_;
    // 0 means that no listener is mapped; release relies on this.
    events::ListenerId createGame_ = 0;
};

}  // namespace qx::tourney
