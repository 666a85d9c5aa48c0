/*
 * Declares the mediator between the tables page, the tourney model and the services for seating
 * and entering. Its scoped listeners must not outlive the model they listen to.
 */
#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "tourney/service/TourneySeat.h"
#include "tourney/view/tourneyInfo/TourneyTablesView.h"

namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

class SnGTourneyGameService;
class TourneyTableModel;
class TourneyTablesViewMediator final : public inject::ViewMediator<TourneyTablesView> {
public:
    explicit TourneyTablesViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void loadTables();
    void onTable(const TourneyTableRow& table);
    void warn();

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    // Optional: when the injector has no command map this is null and loadTables only waits for
    // the event.
    std::shared_ptr<inject::DirectCommandMap> direct_;
    TourneySeatServices seat_;
    // Set in initialize and null when the view has no model or after destroy.
    std::shared_ptr<TourneyTableModel> model_;
    events::ScopedListener statusListener_;
    events::ScopedListener tablesListener_;
};

}  // namespace qx::tourney
