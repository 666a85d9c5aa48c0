/*
 * Feeds the players page from the table model: initialize dresses the page, fills it once and
 * refills it at each players update. Without a model the page is left unfilled.
 */
#include "tourney/view/tourneyInfo/TourneyPlayersViewMediator.h"

#include "platform/ui/lists/ListCollection.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"

namespace qx::tourney {

TourneyPlayersViewMediator::TourneyPlayersViewMediator(inject::Injector& injector)
    : ViewMediator(injector), dressing_(injector) {}

std::vector<TourneyPlayerRow> TourneyPlayersViewMediator::rowsOf(const TourneyTableModel& model) {
    std::vector<TourneyPlayerRow> rows(model.players().begin(), model.players().end());
    if (model.status() != TourneyStatus::REGISTRATION) {
        // Six places and four players add two nulls. A negative count is raised to 0 first, as the
        // cast would make it huge.
        while (rows.size() < static_cast<std::size_t>(std::max(0, model.placesCount()))) {
            rows.push_back(nullptr);
        }
    }
    return rows;
}

void TourneyPlayersViewMediator::initialize() {
    dressing_.dress(view());
    model_ = view().model();
    if (!model_) {
        return;
    }
    playersListener_ = events::ScopedListener(*model_, tourney_event::TOURNEY_PLAYERS_UPDATE,
                                              [this](events::Event&) { view().setPlayers(rowsOf(*model_)); });
    view().setPlayers(rowsOf(*model_));
}

void TourneyPlayersViewMediator::destroy() {
    // The listener goes first, because its callback dereferences model_.
    playersListener_.reset();
    model_.reset();
}

}  // namespace qx::tourney
