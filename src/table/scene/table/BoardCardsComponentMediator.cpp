/*
 * Turns events of the game model into calls on the board view and sends one event back. Board
 * cards and combinations flow to the view; a fold or muck by the own user, or the own seat being
 * freed, removes the outline, and the end of the game empties the board. The view's completion
 * returns to the model as ON_PUT_BOARD_CARDS_COMPLETE. bindGame sets this up once, except for the
 * combination listener, which putCards adds with the first board cards.
 */
#include "table/scene/table/BoardCardsComponentMediator.h"

#include <string>
#include <utility>

#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/table/BoardCardsComponent.h"

namespace qx::table::scene {

BoardCardsComponentMediator::BoardCardsComponentMediator(BoardCardsComponent& view, Services services)
    : view_(view), services_(std::move(services)) {}

BoardCardsComponentMediator::~BoardCardsComponentMediator() {
    listeners_.clear();
    viewDone_.reset();
}

bool BoardCardsComponentMediator::isOwn(const std::string& globalUserId) const {
    // Without a user service nobody counts as own, so folds and freed seats then leave the outline
    // alone.
    return services_.users && services_.users->isApplicationGlobalUserId(globalUserId);
}

void BoardCardsComponentMediator::applySetting() {
    // A missing callback counts as switched on. This runs again after each put and each showCombo,
    // so that a setting switched off also covers a new outline.
    view_.setComboVisible(!services_.comboOn || services_.comboOn());
}

void BoardCardsComponentMediator::putCards(bool animate) {
    view_.setCards(model_->boardCards(), animate);
    applySetting();
    // The flag keeps a later street from adding a second listener, which would outline each
    // combination twice. A combination announced before the first put is not outlined.
    if (!followsCombinations_) {
        followsCombinations_ = true;
        listeners_.emplace_back(*model_, PokerGameEvent::NEW_COMBINATION, [this](events::Event& c) {
            const auto* combination = dynamic_cast<PokerGameEvent*>(&c);
            if (const auto* found = combination ? combination->data().get<NewCombinationData>() : nullptr) {
                view_.showCombo(found->cards);
                applySetting();
            }
        });
    }
}

void BoardCardsComponentMediator::bindGame(std::shared_ptr<PokerGameModel> model) {
    if (model_ || !model) {
        return;
    }
    model_ = std::move(model);
    listeners_.emplace_back(*model_, PokerGameEvent::PUT_BOARD_CARDS, [this](events::Event& e) {
        const auto* event = dynamic_cast<PokerGameEvent*>(&e);
        const auto* data = event ? event->data().get<PutBoardCardsData>() : nullptr;
        // An event without the expected data still puts the cards, just without animation.
        putCards(data && data->animate);
    });
    // A screen made again mid-hand (the window was resized) shows the streets already dealt,
    // with the own hand marked on them.
    if (!model_->boardCards().empty()) {
        // The listener for the view's completion is added further down, so this put reports
        // nothing to the model while it runs.
        putCards(false);
        if (const auto combination = model_->ownCombination()) {
            view_.showCombo(combination->cards);
            applySetting();
        }
    }
    listeners_.emplace_back(*model_, PokerGameEvent::AFTER_GAME, [this](events::Event&) { view_.clear(); });
    listeners_.emplace_back(*model_, PokerPlayerEvent::UPDATE_ACTION, [this](events::Event& e) {
        const auto* event = dynamic_cast<PokerPlayerEvent*>(&e);
        if (!event || !isOwn(event->globalUserId())) {
            return;
        }
        const auto player = model_->getPlayerByIndex(event->index());
        // Other actions, and those of other players, keep the outline.
        if (player && (player->action() == ACTION_FOLD || player->action() == ACTION_MUCK)) {
            view_.clearCombo();
        }
    });
    listeners_.emplace_back(*model_, PlaceEvent::FREE_PLACE, [this](events::Event& e) {
        const auto* event = dynamic_cast<PlaceEvent*>(&e);
        if (event && isOwn(event->globalUserId())) {
            view_.clearCombo();
        }
    });
    viewDone_ =
        events::ScopedListener(view_, BoardCardsComponent::ON_PUT_CARDS_COMPLETE, [this](events::Event&) {
            if (model_) {
                GameEvent done{std::string(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE)};
                model_->dispatchEvent(done);
            }
        });
}

}  // namespace qx::table::scene
