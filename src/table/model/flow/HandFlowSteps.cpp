/*
 * Implements the steps of a poker hand, from clearing and dealing through bets, pots and rewards
 * to the final clean-up, plus the sending of the user's own action. The table steps read or change
 * the PokerGameModel they get from the injector and tell its listeners through events sent by
 * raise. Steps that have to wait end by a delayed call, a model event or a callback, and cancel
 * drops the delayed calls and listeners still pending. Delays are in seconds.
 */
#include "table/model/flow/HandFlowSteps.h"

#include <cmath>

#include "core/events/EventDataOf.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/pots/PutPotsModel.h"

namespace qx::table {
namespace {

// Builds and sends the event only when the model has a listener for this type; otherwise nothing
// happens and the caller is not told.
void raise(PokerGameModel& model, std::string_view type, EventData data = {}) {
    if (model.hasEventListener(type)) {
        PokerGameEvent event{std::string(type), std::move(data)};
        model.dispatchEvent(event);
    }
}

}  // namespace

TableStep::TableStep(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()), log_(injector.getInstance<logging::ILogger>()) {}

AsyncTableStep::AsyncTableStep(inject::Injector& injector)
    : TableStep(injector), delayedCall_(injector.getInstance<IDelayedCall>()) {}

// The delayed callback captures this, so a pending one has to be removed before the object goes
// away.
AsyncTableStep::~AsyncTableStep() {
    delayedCall_->killDelayedCalls(this);
}

void AsyncTableStep::cancel() {
    delayedCall_->killDelayedCalls(this);
    AsyncCommand::cancel();
}

// Passes this as the owner of the call too, which is the key by which cancel and the destructor
// find it.
void AsyncTableStep::completeAfter(double seconds) {
    delayedCall_->delayedCall(seconds, guarded([this] {
                                  log_->debug("complete");
                                  dispatchComplete(true);
                              }),
                              this);
}

void ClearBeforeStartGameCommand::execute() {
    log_->debug("execute");
    model_->clearBeforeGame();
}

// Writes the flag on every place, which also takes it away from the previous dealer. An index that
// matches no place, such as -1, leaves the table without a dealer.
void UpdateGameDealerCommand::execute() {
    const int dealer = model_->dealerIndex();
    log_->debug("execute, dealerIndex: {0}", dealer);
    for (int i = 0; i < model_->placesCount(); ++i) {
        model_->getPlaceByIndex(i).setIsDealer(i == dealer);
    }
}

GetMePlayerCardsCommand::GetMePlayerCardsCommand(inject::Injector& injector)
    : TableStep(injector),
      service_(injector.getInstance<IPlayerActionService>()),
      users_(injector.getInstance<IPokerUserService>()) {}

// The limit is set here and not in executeInternal, because executeInternal is the part that is
// repeated for a new attempt.
void GetMePlayerCardsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetMePlayerCardsCommand::executeInternal() {
    const std::string guid = users_->applicationGlobalUserId();
    ActionResponder responder;
    responder.resultHandler = guarded([this, guid](const nlohmann::json& answer) {
        // The player can disappear between request and answer; with no one to give the cards to,
        // the command counts as done.
        if (model_->mePokerPlayerIsNull()) {
            dispatchComplete(true);
            return;
        }
        // The order matters: the const operator[] may be used only for a key that exists, so
        // contains has to come before it. An answer that fails the test goes to dispatchFail and
        // never reaches the player's cards.
        if (!answer.is_object() || !answer.contains("count") || !answer["count"].is_number()) {
            log_->warn("invalid card data: {0}, guid: {1}", answer, guid);
            dispatchFail();
            return;
        }
        const CardContract record = CardContract::fromJson(answer, log_.get());
        std::vector<int> cards;
        model_->cardsFactory().createPlayerCardsFromContract(record, cards);
        model_->mePokerPlayer()->setCardsValue(cards);
        log_->info("complete: {0}", record.toString());
        dispatchComplete(true);
    });
    responder.errorHandler = guarded([this](const ActionError& error) {
        log_->error("error, {0}", error.toString());
        // A connection error ends the command with false at once, while other errors and time-outs
        // go through dispatchFail, the path that allows another attempt.
        if (error.isConnectionError()) {
            dispatchComplete(false);
        } else {
            dispatchFail();
        }
    });
    responder.timeOutHandler = guarded([this] {
        log_->error("time out");
        dispatchFail();
    });
    service_->getPlayerCards(guid, std::move(responder), 3);
}

void DistributePocketCardsCommand::execute() {
    log_->debug("execute, tableId{0}", model_->tableId());
    const unsigned n = model_->pocketCardsCount();
    // Successive cards of one hand start 6 / d apart: 0.4 s for two cards, 0.2 s otherwise.
    const double d = n == 2 ? 15 : 30;
    double last = -1;
    const auto players = model_->pokerPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& player = players[i];
        // A hand that is not full is skipped, but its position still counts in i, so the players
        // after it keep their start times.
        if (player->cardsCount() != static_cast<int>(n)) {
            log_->debug("Player{0} has no cards: {1}", player->index(), player->cardsToString());
            continue;
        }
        log_->debug("Player{0} taken cards: {1}", player->index(), player->cardsToString());
        const std::vector<int> cards = player->cards();
        for (unsigned k = 0; k < n; ++k) {
            const double delay = static_cast<double>(i) / 10 + 6.0 * k / d;
            last = std::max(last, delay);
            player->distributePocketCards(cards[k], delay, true);
        }
    }
    // Real delays start at 0, so a negative value means that no card was dealt and there is no
    // flight to wait for.
    if (last < 0) {
        log_->debug("complete");
        dispatchComplete(true);
        return;
    }
    // The 0.4 s cover the flight of the last card. With two cards and a last position of 5, last
    // is 0.5 + 0.4 = 0.9 and the step ends after 1.3 s.
    completeAfter(last + 0.4);
}

// Names the user's best hand from the own and the board cards. Without a user at the table, or
// with a combination that is not known, no event is raised.
void ShowComboCommand::execute() {
    log_->debug("execute");
    const auto& me = model_->mePokerPlayer();
    if (!me) {
        return;
    }
    Combination combo = model_->combinationHelper().getCombination(me->cards(), model_->boardCards());
    if (!combo.isKnown()) {
        // Hidden own cards are never named as if known.
        return;
    }
    // Sorted before the event data is built, so that listeners get the cards in ascending order.
    combo.sortComboCards(Combination::ASCENDING_SORT);
    raise(*model_, PokerGameEvent::NEW_COMBINATION,
          NewCombinationData{std::string(combo.comboNameTag()), combo.getComboCards()});
}

PutBoardCardsCommand::PutBoardCardsCommand(inject::Injector& injector)
    : AsyncTableStep(injector), animate_(*injector.getInstance<bool>("animate")) {}

// The model takes over the board cards first, so listeners find them there when the event arrives.
// Without animation the step ends right after the event; with it, the end waits for
// ON_PUT_BOARD_CARDS_COMPLETE.
void PutBoardCardsCommand::execute() {
    model_->updateBoardCards(model_->game().cards());
    log_->debug("cards: {0}", model_->boardModel().cardsCount());
    if (!animate_) {
        raise(*model_, PokerGameEvent::PUT_BOARD_CARDS, PutBoardCardsData{false});
        log_->debug("complete");
        dispatchComplete(true);
        return;
    }
    // Has to be registered before the event below is raised, since a listener could answer during
    // the dispatch itself and that answer would be missed.
    answer_ = model_->addEventListener(
        GameEvent::ON_PUT_BOARD_CARDS_COMPLETE, guarded([this](events::Event&) {
            model_->removeEventListener(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE, answer_);
            answer_ = 0;
            log_->debug("complete");
            dispatchComplete(true);
        }));
    raise(*model_, PokerGameEvent::PUT_BOARD_CARDS, PutBoardCardsData{true});
}

// A cancelled step must not react to a late answer. answer_ is 0 while no listener is registered,
// so a cancel before execute or after completion removes nothing.
void PutBoardCardsCommand::cancel() {
    if (answer_ != 0) {
        model_->removeEventListener(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE, answer_);
        answer_ = 0;
    }
    AsyncTableStep::cancel();
}

void InitPlayersCommand::execute() {
    log_->debug("execute");
    // Goes through the places by index and seats the player found for each one; an index without a
    // player is passed over.
    for (int i = 0; i < model_->placesCount(); ++i) {
        if (const auto player = model_->getPlayerByIndex(i)) {
            model_->addPlayerToPlace(player);
        }
    }
}

TourneyBlindsStep::TourneyBlindsStep(inject::Injector& injector)
    : AsyncTableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

// The success flag from the service becomes the outcome of the step, so an unsuccessful request
// completes it with false.
void TourneyBlindsStep::execute() {
    services_->getTourneyBlinds(model_, guarded([this](bool success) { dispatchComplete(success); }));
}

TourneyStartTimeStep::TourneyStartTimeStep(inject::Injector& injector)
    : AsyncTableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void TourneyStartTimeStep::execute() {
    services_->getTimeStartTourney(model_, guarded([this](bool success) { dispatchComplete(success); }));
}

void CollectBetsCommand::execute() {
    log_->debug("execute");
    raise(*model_, PokerGameEvent::COLLECT_BETS);
    // One second matches the flight of the chips from the players to the croupier.
    completeAfter(1);
}

PutGeneralPotsCommand::PutGeneralPotsCommand(inject::Injector& injector)
    : AsyncTableStep(injector),
      animate_(*injector.getInstance<bool>("animate")),
      factory_(injector.getInstance<IPotsFactory>()),
      injector_(injector) {}

// Chooses between the queued and the direct placer by animate_. Both get the same pots and the
// same callback, so the step completes when the chosen placer reports that it is done.
void PutGeneralPotsCommand::execute() {
    const PotContractList pots = *model_->game().pots();
    log_->debug("execute: {0}", pots.size());
    // The logger is requested for the placer's class, not for this command, so the target type has
    // to follow the same choice as the placer below.
    auto placerLog = injector_.getInstanceFor<logging::ILogger>(
        inject::InjectionTarget(animate_ ? typeid(PutPotsQueueModel) : typeid(PutPotsModel)));
    std::unique_ptr<IPutPotsModel> placer;
    if (animate_) {
        placer = std::make_unique<PutPotsQueueModel>(*model_, model_->potsModel(), *factory_, placerLog);
    } else {
        placer = std::make_unique<PutPotsModel>(*model_, model_->potsModel(), *factory_, placerLog);
    }
    placer->run(pots, guarded([this] {
                    log_->debug("complete");
                    dispatchComplete(true);
                }));
}

RefundChipsCommand::RefundChipsCommand(inject::Injector& injector)
    : TableStep(injector), refund_(injector.getInstance<PotContract>("refund")) {}

// Raises the refund for the first seat in the list. An empty list, a text that is not a number, an
// index outside the places or a free place ends the step without an event.
void RefundChipsCommand::execute() {
    log_->debug("Refund: {0}", refund_->toString());
    // PotModel serves here to turn the contract's playerIndexes into a list; its other values are
    // zero and are not read.
    const PotModel indexes(0, 0, false, refund_->playerIndexes, 0);
    if (indexes.playerIndexes().empty()) {
        return;
    }
    int index = -1;
    try {
        std::size_t used = 0;
        index = std::stoi(indexes.playerIndexes().front(), &used);
    } catch (const std::exception&) {
        return;
    }
    // Keeps getPlaceByIndex within range: with nine places, 0 to 8 pass and 9 does not.
    if (index < 0 || index >= model_->placesCount()) {
        return;
    }
    if (model_->getPlaceByIndex(index).isBusy()) {
        raise(*model_, PokerGameEvent::REFUND_CHIPS, RefundChipsData{index, *refund_});
    }
}

// Works in three parts: a refund without pots goes into the report, each pot becomes a RewardModel
// with its winners, and the queue then plays the rewards. The step ends when the queue is done or
// when AFTER_GAME arrives.
void RewardPlayersCommand::execute() {
    model_->combinationHelper().clear();
    PotsModel& pots = model_->potsModel();
    std::string potsText;
    for (const auto& pot : pots.pots()) {
        potsText += "[" + pot->toString() + "]";
    }
    log_->debug("execute: {0}", potsText);

    const auto& refund = model_->game().refund();
    if (pots.potsLength() == 0 && refund) {
        const PotModel seats(0, 0, false, refund->playerIndexes, 0);
        // Reported only when the refund belongs to a single seat; with several seats no line is
        // written.
        if (seats.playerIndexes().size() == 1) {
            try {
                if (const auto player = model_->getPlayerByIndex(std::stoll(seats.playerIndexes().front()))) {
                    model_->addRefundReport(player->nickName(), refund->amount);
                }
            } catch (const std::exception&) {
                log_->warn("refund seat is not a number: {0}", refund->toString());
            }
        }
    }

    // Cards are shown when enough players are left for a showdown and at least one of them does
    // not muck.
    const bool show = model_->isEnoughPlayersForShowdown() && !model_->doesEverybodyMuck();
    RewardQueueModel& queue = model_->rewardPlayerModel();
    const std::vector<int> board = model_->boardCards();
    for (const auto& pot : pots.pots()) {
        auto reward = std::make_shared<RewardModel>(pot);
        if (!pot->playerIndexes().empty()) {
            reward->setIsShowCards(show);
            log_->debug("Pot model: {0}", pot->toString());
            // Rounds to the nearest whole chip, halves upwards: 100 among three gives 33 each, 101
            // between two gives 51 each. The share goes into the report, not into the reward
            // model.
            const double share =
                std::floor(pot->amount() / static_cast<double>(pot->playerIndexes().size()) + 0.5);
            for (const auto& text : pot->playerIndexes()) {
                PokerPlayerModelPtr player;
                try {
                    player = model_->getPlayerByIndex(std::stoll(text));
                } catch (const std::exception&) {
                }
                // A seat text that is not a number or has no player is left out, though it was
                // still counted when the share was divided.
                if (!player) {
                    continue;
                }
                std::string tag;
                // A winner without cards is not added to the reward but still gets a line in the
                // report.
                if (player->cardsCount() > 0) {
                    // Hidden cards give an unknown combination: no key, no cards.
                    const Combination combo =
                        model_->combinationHelper().getCombination(player->cards(), board);
                    reward->addWinner(std::make_shared<RewardPlayerModel>(player, combo.getHandCards(),
                                                                          combo.getComboCards(),
                                                                          std::string(combo.comboNameTag())));
                    // The report names the combination only if the cards are shown; otherwise the
                    // tag stays empty.
                    if (show) {
                        tag = std::string(combo.comboNameTag());
                    }
                }
                model_->addReportRound(player->nickName(), share, tag);
            }
        }
        // Pots without winners are queued as well, with a reward that has no players.
        queue.addReward(reward);
    }
    // Registered before the queue starts, so that a table cleared during the rewards ends the step
    // too.
    cleared_ = model_->addEventListener(PokerGameEvent::AFTER_GAME, guarded([this](events::Event&) {
                                            stopListening();
                                            log_->debug("complete");
                                            dispatchComplete(true);
                                        }));
    queue.run(guarded([this] {
        stopListening();
        log_->debug("complete");
        dispatchComplete(true);
    }));
}

// Can be called repeatedly: the id is reset to 0 after removal, so completion followed by cancel
// removes the listener once.
void RewardPlayersCommand::stopListening() {
    if (cleared_ != 0) {
        model_->removeEventListener(PokerGameEvent::AFTER_GAME, cleared_);
        cleared_ = 0;
    }
}

void RewardPlayersCommand::cancel() {
    stopListening();
    AsyncTableStep::cancel();
}

void RefundPotToCroupierCommand::execute() {
    log_->debug("execute");
    int k = 0;
    const auto pots = model_->potsModel().pots();
    for (const auto& pot : pots) {
        if (pot->playerIndexes().empty()) {
            // k counts just the pots without winners, so their flights start at 0, 0.8 and 1.6 s
            // whatever other pots lie between them.
            raise(*model_, PokerGameEvent::REFUND_POT_TO_CROUPIER,
                  RefundPotToCroupierData{0.8 * k, pot->number()});
            ++k;
        }
    }
    if (k == 0) {
        log_->debug("complete");
        dispatchComplete(true);
        return;
    }
    // Waits until the last refund starts: three pots give 0.8 * 2 = 1.6 s, a single pot gives 0.
    completeAfter(0.8 * (k - 1));
}

void RefundCardsCommand::execute() {
    log_->debug("execute");
    raise(*model_, PokerGameEvent::REFUND_CARDS_TO_DECK);
    // One second matches the flight of the cards from the players to the deck.
    completeAfter(1);
}

void ClearGameCommand::execute() {
    log_->debug("execute");
    model_->clearAfterGame();
}

PrepareVideoServiceStep::PrepareVideoServiceStep(inject::Injector& injector)
    : TableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void PrepareVideoServiceStep::execute() {
    services_->prepareVideoService(model_);
}

CheckConnectionStatusStep::CheckConnectionStatusStep(inject::Injector& injector)
    : TableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void CheckConnectionStatusStep::execute() {
    services_->checkConnectionStatusOnVideoGame(model_);
}

DoPlayerActionCommand::DoPlayerActionCommand(inject::Injector& injector)
    : service_(injector.getInstance<IPlayerActionService>()), log_(injector.getInstance<logging::ILogger>()) {
    const auto event = injector.getInstance<events::Event>();
    // The action is copied while the event is at hand; data of another type leaves data_ at its
    // defaults.
    if (const auto* data = dataOf<PlayerActionData>(*event)) {
        data_ = *data;
    }
}

// Only a result completes with true. Errors and time-outs both complete with false and are not
// repeated, so one execute sends one action.
void DoPlayerActionCommand::execute() {
    log_->debug("Player action, amount: {0}", data_.amount);
    ActionResponder responder;
    responder.resultHandler = guarded([this](const nlohmann::json&) {
        log_->debug("complete");
        dispatchComplete(true);
    });
    responder.errorHandler = guarded([this](const ActionError& error) {
        log_->error("error: {0}", error.toString());
        dispatchComplete(false);
    });
    responder.timeOutHandler = guarded([this] {
        log_->error("time out");
        dispatchComplete(false);
    });
    service_->doPlayerAction(data_.tableId, data_.amount, std::move(responder), 5);
}

}  // namespace qx::table
