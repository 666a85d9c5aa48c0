#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "miniGames/model/cards/CardsPlay.h"
#include "miniGames/model/slot/SlotPlay.h"
#include "miniGames/model/wheel/WheelPlay.h"
#include "miniGames/service/GamesService.h"
#include "platform/events/Event.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"

namespace qx {
class UserApplicationModel;
namespace device {
class IAnalyticsTracker;
}
namespace inject {
class RelaxedEventMap;
}
namespace table {
class ICurrencyService;
class PokerGameModel;
}  // namespace table
}  // namespace qx

namespace qx::miniGames {

// The recoloured card of a drawn one: clubs become spades and diamonds hearts of the
// same rank, so the colour (and the outcome) stays; hearts and spades pass unchanged.
// None for a value outside 0..51.
std::optional<std::int32_t> recolouredCard(std::int32_t card);

// A player short of chips after a play: seated at the current table, his chips off and on
// it below the table's minimum deposit; otherwise his own chips below it.
bool isShortOfChips(const table::PokerGameModel* table, double ownChips);

// The base of the three plays: one request per game at a time, 5 s, never sent twice.
// A failure (error, no connection, time-out, invalid reply, busy) reaches the page, which
// then leaves its waiting; a valid reply logs analytics and checks for a shortage of chips.
class BaseGameCommand : public inject::AsyncCommand {
public:
    static constexpr double TIME_OUT = 5;

    BaseGameCommand(inject::Injector& injector, GamesService::Game game);

    void execute() final;

    // The shortage check: the analytics event at most once per sign-in (the currency service's rule).
    void logNotEnoughChips();

protected:
    // Sends the request; false when the event carried no play.
    virtual bool send(std::shared_ptr<server::IResponder> responder) = 0;
    // A reply: true when it was valid and went to the page.
    virtual bool accept(const server::Result& reply) = 0;
    virtual void fail(PlayFailure failure) = 0;
    virtual void logError(const server::OperationError& error) = 0;
    virtual void logTimeOut() = 0;
    virtual void logInvalid(const std::string& reply) = 0;
    virtual void onStart() {}
    virtual void onEnd() {}

    // The event's data; only while the command is made.
    template <class T>
    std::optional<T> eventData() const;
    // The current table's game, if any.
    std::shared_ptr<table::PokerGameModel> currentGame() const;
    std::string currencyName(std::int32_t id) const;
    void logPlay(const std::string& name, double bet, std::int32_t currencyId,
                 const std::optional<std::string>& location = std::nullopt);

    std::shared_ptr<GamesService> service_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<inject::RelaxedEventMap> relaxed_;
    logging::LoggerPtr log_;

private:
    void finish(bool success, std::optional<PlayFailure> failure);

    GamesService::Game game_;
    std::shared_ptr<events::Event> event_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<table::ICurrencyService> currencies_;
    bool began_ = false;
};

// One game's play over its event data: the data is copied at the start (the event is gone
// once dispatched); a game gives its request and the check of its reply. By default a failure
// goes back on the page's fail signal.
template <class Data>
class GameCommand : public BaseGameCommand {
protected:
    GameCommand(inject::Injector& injector, GamesService::Game game)
        : BaseGameCommand(injector, game), data_(this->template eventData<Data>()) {}

    virtual void request(const Data& data, std::shared_ptr<server::IResponder> responder) = 0;
    virtual bool check(const Data& data, const server::Result& reply) = 0;

    bool send(std::shared_ptr<server::IResponder> responder) final {
        if (!data_) {
            return false;
        }
        request(*data_, std::move(responder));
        return true;
    }
    bool accept(const server::Result& reply) final { return data_ && check(*data_, reply); }
    void fail(PlayFailure failure) override {
        if constexpr (requires { data_->signals->failSignal; }) {
            if (data_ && data_->signals) {
                data_->signals->failSignal.emit(failure);
            }
        }
    }
    void logError(const server::OperationError& error) override;
    void logTimeOut() override { log_->error("time out"); }
    void logInvalid(const std::string& reply) override { log_->error("error, invalid contract: {0}", reply); }

    std::optional<Data> data_;
};

// "on_guess_suite": "getColorOfCard" with the bet, its currency and the colour.
class GuessSuiteCommand final : public GameCommand<GuessSuiteData> {
public:
    explicit GuessSuiteCommand(inject::Injector& injector);

private:
    void request(const GuessSuiteData& data, std::shared_ptr<server::IResponder> responder) override;
    bool check(const GuessSuiteData& data, const server::Result& reply) override;
    void logError(const server::OperationError& error) override;
};

// "on_launch_automate": "getCombination"; the analytics tell a play at a table from one in the lobby.
class SlotAutomateCommand final : public GameCommand<LaunchAutomateData> {
public:
    explicit SlotAutomateCommand(inject::Injector& injector);

private:
    void request(const LaunchAutomateData& data, std::shared_ptr<server::IResponder> responder) override;
    bool check(const LaunchAutomateData& data, const server::Result& reply) override;
    void onStart() override;
    void onEnd() override;

    bool atTable_ = false;
    std::optional<std::uint64_t> gameListener_;
};

// "on_mini_wheel_spin": "getWheelCombination"; the outcome goes out as
// "on_mini_wheel_spin_result", a failure as "on_mini_wheel_spin_error".
class MiniWheelSpinCommand final : public GameCommand<MiniWheelSpinData> {
public:
    static constexpr const char* ON_MINI_WHEEL_SPIN_ERROR = "on_mini_wheel_spin_error";

    explicit MiniWheelSpinCommand(inject::Injector& injector);

private:
    void request(const MiniWheelSpinData& data, std::shared_ptr<server::IResponder> responder) override;
    bool check(const MiniWheelSpinData& data, const server::Result& reply) override;
    void fail(PlayFailure failure) override;
    void logError(const server::OperationError& error) override;
    void logTimeOut() override;
    void logInvalid(const std::string& reply) override;
};

template <class Data>
void GameCommand<Data>::logError(const server::OperationError& error) {
    log_->error("error: {0}", std::string(error.what()));
}

}  // namespace qx::miniGames
