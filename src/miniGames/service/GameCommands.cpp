/*
 * Runs a play of one of the three mini-games from the event that asks for it to the answer its
 * page hears. The base command claims the game in the service, sends the request and sorts the
 * ending into reply, error or time out; each derived command supplies its own request and its own
 * check of the reply. An accepted reply is published from within check, before the command
 * completes. Completion then frees the game for the next play. Cards and slot answer through the
 * signals in their data, the wheel through events on the bus.
 */
#include "miniGames/service/GameCommands.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "device/Analytics.h"
#include "market/service/CurrencyService.h"
#include "platform/inject/RelaxedEventMap.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "server/OperationError.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::miniGames {

namespace {

constexpr std::int32_t kCardsPerSuit = 13;
constexpr std::int32_t kSpades = 3;
constexpr std::int32_t kHearts = 2;
constexpr const char* kNotEnoughChips = "not_enough_chips_on_mini_games";

// Text for the log: a JSON reply is written out in full, and other kinds use their own
// description.
std::string replyText(const server::Result& reply) {
    if (const auto* json = reply.get<nlohmann::json>()) {
        return json->dump();
    }
    return reply.toString();
}

PlayFailure failureOf(const server::OperationError& error) {
    return error.errorID() == server::OperationError::NOT_CONNECTED ? PlayFailure::NoConnection
                                                                    : PlayFailure::Error;
}

}  // namespace

// Keeps the rank and the colour but moves the card to spades or hearts. Card 3, a club, becomes 3
// * 13 + 3 = 42, and card 20, a diamond, becomes 2 * 13 + 7 = 33; spades and hearts stay as they
// are. Numbers outside 0 to 51 give nothing, which makes the reply invalid.
std::optional<std::int32_t> recolouredCard(std::int32_t card) {
    if (card < 0 || card >= 4 * kCardsPerSuit) {
        return std::nullopt;
    }
    const bool black = card < kCardsPerSuit || card > 3 * kCardsPerSuit - 1;
    return (black ? kSpades : kHearts) * kCardsPerSuit + card % kCardsPerSuit;
}

// A seated player is judged by the two table balances added together, and ownChips is then
// ignored. Exactly MIN_DEPOSIT is not short.
bool isShortOfChips(const table::PokerGameModel* table, double ownChips) {
    if (table && table->mePokerPlayerIsSitting()) {
        return table->mePokerPlayerCommonBalance() + table->mePokerPlayerBalance() <
               table::PokerGameModel::MIN_DEPOSIT;
    }
    return ownChips < table::PokerGameModel::MIN_DEPOSIT;
}

// The service and the log are used below without a check. What comes from tryGetInstance may be
// null, so test it before use, as the methods here do.
BaseGameCommand::BaseGameCommand(inject::Injector& injector, GamesService::Game game)
    : service_(injector.getInstance<GamesService>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      bus_(injector.tryGetInstance<IQXEventDispatcher>()),
      relaxed_(injector.tryGetInstance<inject::RelaxedEventMap>()),
      log_(injector.getInstance<logging::ILogger>()),
      game_(game),
      event_(injector.tryGetInstance<events::Event>()),
      me_(injector.tryGetInstance<UserApplicationModel>()),
      currencies_(injector.tryGetInstance<table::ICurrencyService>()) {}

// Returns a copy of the event's data, or nothing if there is no event or it carries another type.
template <class T>
std::optional<T> BaseGameCommand::eventData() const {
    if (const T* data = event_ ? dataOf<T>(*event_) : nullptr) {
        return *data;
    }
    return std::nullopt;
}

void BaseGameCommand::execute() {
    // A refused play returns before the completion callback is registered. Otherwise its ending
    // would call endPlay and free the game while the earlier play is still out.
    if (!service_->beginPlay(game_)) {
        log_->warn("a play is out already: nothing sent");
        fail(PlayFailure::Busy);
        dispatchComplete(false);
        return;
    }
    began_ = true;
    // Registered before anything is sent, so the game is freed on each way out from here on,
    // including a request that could not be sent. onEnd runs first, while the game is still
    // claimed.
    registerCompleteCallback([this](const inject::CommandOutcome&) {
        onEnd();
        service_->endPlay(game_);
    });
    // Must come before send, so that what a derived command sets up here is ready when the reply
    // is checked.
    onStart();
    auto responder = server::Responder::make(guarded([this](const server::Result& reply) {
                                                 // accept has already given the page its result when
                                                 // it returns true, so success needs no further
                                                 // message. A refused reply goes to the page as a
                                                 // failure, with the text kept in the log.
                                                 if (accept(reply)) {
                                                     logNotEnoughChips();
                                                     finish(true, std::nullopt);
                                                 } else {
                                                     logInvalid(replyText(reply));
                                                     finish(false, PlayFailure::InvalidReply);
                                                 }
                                             }),
                                             guarded([this](const server::OperationError& error) {
                                                 logError(error);
                                                 finish(false, failureOf(error));
                                             }),
                                             guarded([this] {
                                                 logTimeOut();
                                                 finish(false, PlayFailure::TimeOut);
                                             }));
    // Nothing went out, so no responder will be called; completing here is what runs the callback
    // that frees the game.
    if (!send(std::move(responder))) {
        log_->error("no play in the event");
        dispatchComplete(false);
    }
}

// The failure is passed on before completion, so the page hears of it before endPlay is called.
void BaseGameCommand::finish(bool success, std::optional<PlayFailure> failure) {
    if (failure) {
        fail(*failure);
    }
    dispatchComplete(success);
}

void BaseGameCommand::logNotEnoughChips() {
    const auto table = currentGame();
    // Without a user model the chips count as 0, which matters only away from a table.
    const double own = me_ ? me_->getCurrencyAmountById(CurrencyType::CHIPS) : 0;
    if (isShortOfChips(table.get(), own) && currencies_) {
        currencies_->trySendNotEnoughChipsEvent(kNotEnoughChips);
    }
}

// Finds the table through the last remembered CREATE_GAME event. The result is null without the
// map, without such an event, or when its data is of another type, so callers must be ready for
// that.
std::shared_ptr<table::PokerGameModel> BaseGameCommand::currentGame() const {
    if (!relaxed_) {
        return nullptr;
    }
    if (events::Event* remembered = relaxed_->rememberedEvent(ApplicationEvent::CREATE_GAME)) {
        if (const auto* model = dataOf<table::PokerGameModelPtr>(*remembered)) {
            return *model;
        }
    }
    return nullptr;
}

std::string BaseGameCommand::currencyName(std::int32_t id) const {
    return market::currencyToString(id);
}

// Does nothing without a tracker. The location is added only when given, and a fractional bet
// loses its fraction in the cast.
void BaseGameCommand::logPlay(const std::string& name, double bet, std::int32_t currencyId,
                              const std::optional<std::string>& location) {
    if (!analytics_) {
        return;
    }
    device::AnalyticsParams params;
    if (location) {
        params.emplace_back("location", *location);
    }
    params.emplace_back("quantity", static_cast<std::int64_t>(bet));
    params.emplace_back("currency", currencyName(currencyId));
    analytics_->logEventWith(name, params);
}

// ---- Guess the colour.

GuessSuiteCommand::GuessSuiteCommand(inject::Injector& injector)
    : GameCommand(injector, GamesService::Game::Cards) {}

void GuessSuiteCommand::request(const GuessSuiteData& data, std::shared_ptr<server::IResponder> responder) {
    service_->getColorOfCard(data.bet, data.currencyId, data.color, std::move(responder), TIME_OUT);
}

// Each test that can refuse the reply comes before logPlay, so a play is counted in the analytics
// only once its result is usable. A missing card, a card outside the deck or a prize that is NaN
// or infinite is refused.
bool GuessSuiteCommand::check(const GuessSuiteData& data, const server::Result& reply) {
    const auto* record = reply.get<GuessSuiteContract>();
    if (!record || !record->card || !std::isfinite(record->winPrize)) {
        return false;
    }
    const auto card = recolouredCard(*record->card);
    if (!card) {
        return false;
    }
    logPlay("play_card_game", data.bet, data.currencyId);
    if (*card != *record->card) {
        log_->warn("!!!!!!!! card suit replace to: {0}", *card);
    }
    // The page gets the recoloured card, not the number in the reply. A play without signals still
    // counts as a success.
    if (data.signals) {
        data.signals->resultSignal.emit(CardsLaunchData{*card, record->winPrize, data.currencyId});
    }
    return true;
}

void GuessSuiteCommand::logError(const server::OperationError& error) {
    const GuessSuiteData& data = *data_;
    log_->error("error. bet: {0}, color {1}, currencyId {2},  error: {3}", data.bet, data.color,
                data.currencyId, std::string(error.what()));
}

// ---- Slot machine.

SlotAutomateCommand::SlotAutomateCommand(inject::Injector& injector)
    : GameCommand(injector, GamesService::Game::Slot) {}

// Listens for a game being created while the play runs. The flag is set only by an event with a
// real model, and check later reads it to report "game" or "lobby".
void SlotAutomateCommand::onStart() {
    if (relaxed_) {
        gameListener_ = relaxed_->mapRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
            if (const auto* model = dataOf<table::PokerGameModelPtr>(e); model && *model) {
                atTable_ = true;
            }
        });
    }
}

// The listener captures this, so it must be unmapped before the command goes. The reset keeps a
// second call from unmapping it again.
void SlotAutomateCommand::onEnd() {
    if (relaxed_ && gameListener_) {
        relaxed_->unmapRelaxedListener(ApplicationEvent::CREATE_GAME, *gameListener_);
        gameListener_.reset();
    }
}

void SlotAutomateCommand::request(const LaunchAutomateData& data,
                                  std::shared_ptr<server::IResponder> responder) {
    service_->getSlotCombination(static_cast<std::int32_t>(data.bet), data.currencyId, std::move(responder),
                                 TIME_OUT);
}

// Accepts exactly three symbols, each from 1 to 6, the same range as the payout table's pictures.
// A reply of 6, 6, 0 is refused whole, so the reels are not sent a symbol outside that range.
bool SlotAutomateCommand::check(const LaunchAutomateData& data, const server::Result& reply) {
    const auto* record = reply.get<SlotAutomateContract>();
    if (!record || !record->combination || record->combination->size() != 3 ||
        !std::isfinite(record->winPrize)) {
        return false;
    }
    for (std::int32_t symbol : *record->combination) {
        if (symbol < 1 || symbol > 6) {
            return false;
        }
    }
    logPlay("play_automate_game", data.bet, data.currencyId, std::string(atTable_ ? "game" : "lobby"));
    SlotGameLaunchData launch{*record->combination, record->winPrize, data.currencyId};
    // Stored before the signal, so a listener that reads the last game already finds this one. It
    // is stored even when there are no signals to answer.
    service_->lastSlotGame() = launch;
    if (data.signals) {
        data.signals->resultSignal.emit(launch);
    }
    return true;
}

// ---- Mini wheel.

MiniWheelSpinCommand::MiniWheelSpinCommand(inject::Injector& injector)
    : GameCommand(injector, GamesService::Game::Wheel) {}

void MiniWheelSpinCommand::request(const MiniWheelSpinData& data,
                                   std::shared_ptr<server::IResponder> responder) {
    service_->miniWheelSpin(data.bet, data.currencyId, std::move(responder), TIME_OUT);
}

// Reads raw JSON and is strict only about the combination, which must be a number. A missing or
// non-numeric prize counts as 0 and leaves a warning, and the spin is still accepted.
bool MiniWheelSpinCommand::check(const MiniWheelSpinData& data, const server::Result& reply) {
    const auto* json = reply.get<nlohmann::json>();
    if (!json || !json->is_object()) {
        return false;
    }
    const auto combination = json->find("combination");
    if (combination == json->end() || !combination->is_number()) {
        return false;
    }
    double winPrize = 0;
    if (const auto prize = json->find("winPrize"); prize != json->end() && prize->is_number()) {
        winPrize = prize->get<double>();
    } else {
        log_->warn("spin without a prize, bet: {0}", data.bet);
    }
    // The number may arrive with a fraction, which is cut off toward zero: 5.0 gives 5 and 2.9
    // gives 2. The value is a multiplier, not a sector index.
    const auto multiplier = static_cast<std::int32_t>(std::trunc(combination->get<double>()));
    // As with the slot, the last game is stored before the result is sent out, so it is kept even
    // without a bus.
    service_->lastWheelGame() = WheelGameLaunchData{multiplier, winPrize, data.currencyId};
    if (bus_) {
        // The spin id goes back unchanged, which lets the page match this result to the spin it
        // asked for.
        bus_->dispatchEventClassWith<rewards::BonusEvent>(
            rewards::BonusEvent::ON_MINI_WHEEL_SPIN_RESULT,
            MiniWheelSpinResultData{multiplier, winPrize, data.spinId});
    }
    logPlay("play_mini_spin_game", data.bet, data.currencyId);
    return true;
}

// Answers on the bus because the spin's data carries no signals. A play refused as busy can get
// here before data_ is set, and the error then carries spin id 0.
void MiniWheelSpinCommand::fail(PlayFailure failure) {
    if (bus_) {
        bus_->dispatchEventClassWith<rewards::BonusEvent>(
            ON_MINI_WHEEL_SPIN_ERROR, MiniWheelSpinErrorData{failure, data_ ? data_->spinId : 0});
    }
}

// Unlike fail, the three log methods read data_ without a check: they run only from the responder,
// after the request was made from that data.
void MiniWheelSpinCommand::logError(const server::OperationError& error) {
    log_->error("spin error. bet: {0}, error: {1}", data_->bet, std::string(error.what()));
}

void MiniWheelSpinCommand::logTimeOut() {
    log_->error("spin time out. bet: {0}", data_->bet);
}

void MiniWheelSpinCommand::logInvalid(const std::string& reply) {
    log_->error("spin error, invalid reply. bet: {0}, reply: {1}", data_->bet, reply);
}

}  // namespace qx::miniGames
