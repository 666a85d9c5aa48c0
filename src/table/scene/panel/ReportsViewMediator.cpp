/*
 * Connects the reports page to the current game's log: initialize hands over the row context,
 * subscribes to new entries and fills in the existing ones, and destroy empties the page and lets
 * go of the game.
 */
#include "table/scene/panel/ReportsViewMediator.h"

#include "table/model/flow/PokerGameModelWrapper.h"

namespace qx::table::scene {

ReportsViewMediator::ReportsViewMediator(inject::Injector& injector)
    : inject::ViewMediator<ReportsView>(injector),
      wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      context_(injector.getInstance<ReportRowContext>()) {}

ReportsViewMediator::~ReportsViewMediator() = default;

void ReportsViewMediator::initialize() {
    // Goes before any entries, because a row without a context draws nothing.
    view().setRowContext(context_);
    game_ = wrapper_->pokerGameModel();
    if (!game_) {
        view().setReports({});
        return;
    }
    track(game_->oneReport().connect([this](const ReportPtr& report) { view().addReport(report); }));
    view().setReports(game_->reports());
}

void ReportsViewMediator::destroy() {
    view().removeAllMessages();
    game_.reset();
}

}  // namespace qx::table::scene
