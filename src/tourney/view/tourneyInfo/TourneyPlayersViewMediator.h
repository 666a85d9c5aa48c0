#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/view/tourneyInfo/TourneyPageDressing.h"
#include "tourney/view/tourneyInfo/TourneyPlayersView.h"

namespace qx::tourney {

class TourneyTableModel;
class TourneyPlayersViewMediator final : public inject::ViewMediator<TourneyPlayersView> {
public:
    explicit TourneyPlayersViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

    // The rows of a model: its players, and past registration one empty seat for each
    // place left.
    static std::vector<TourneyPlayerRow> rowsOf(const TourneyTableModel& model);

private:
    TourneyPageDressing dressing_;
    std::shared_ptr<TourneyTableModel> model_;
    events::ScopedListener playersListener_;
};

}  // namespace qx::tourney
