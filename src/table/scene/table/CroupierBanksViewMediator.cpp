/*
 * Feeds the pots of one game model to the plate. bindGame registers four listeners and also reads
 * the pots once, and from then on the plate follows those events. Amounts are passed as they
 * stand, not as differences, so showing the same pot again does not count it twice.
 */
#include "table/scene/table/CroupierBanksViewMediator.h"

#include <string>
#include <utility>

#include "table/model/events/PokerGameEvent.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/pots/PutPotsModel.h"
#include "table/scene/table/CroupierBanksView.h"

namespace qx::table::scene {

void CroupierBanksViewMediator::bindGame(std::shared_ptr<PokerGameModel> model) {
    if (model_ || !model) {
        return;
    }
    model_ = std::move(model);
    // Drops events that are not a PokerGameEvent before the handler sees them. The handler is
    // copied into the listener because it must outlast bindGame.
    auto on = [this](std::string_view type, auto handler) {
        listeners_.emplace_back(*model_, type, [handler](events::Event& e) {
            if (auto* event = dynamic_cast<PokerGameEvent*>(&e)) {
                handler(*event);
            }
        });
    };
    // Reads the model when it runs, not when it is registered, so each ADD_POTS shows the current
    // amounts.
    auto showPots = [this] {
        for (const auto& pot : model_->potsModel().pots()) {
            view_.updateBank(pot->number(), pot->amount());
        }
    };
    on(PokerGameEvent::ADD_POTS, [showPots](PokerGameEvent&) { showPots(); });
    // A screen made again mid-hand (the window was resized) shows the pots already collected.
    showPots();
    on(PokerGameEvent::ADD_ALL_POTS, [this](PokerGameEvent& e) {
        // These pots come from the event itself, not from the pots model; without that data the
        // plate stays as it is.
        if (const auto* data = e.data().get<AddAllPotsData>()) {
            for (const auto& pot : data->pots) {
                view_.updateBank(pot->number(), pot->amount());
            }
        }
    });
    on(PokerGameEvent::REFUND_POT_TO_CROUPIER, [this](PokerGameEvent& e) {
        if (const auto* data = e.data().get<RefundPotToCroupierData>()) {
            view_.refundPotToCroupier(data->number, data->delay);
        }
    });
    on(PokerGameEvent::AFTER_GAME, [this](PokerGameEvent&) { view_.clear(); });
}

}  // namespace qx::table::scene
