#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::table {

class BuyInAnswer;

// What the steps of one seat-taking share: the seat, the table, its game model and
// the buy-in (0 until the popup answers).
struct SeatTaking {
    int placeIndex = 0;
    int tableId = 0;
    PokerGameModelPtr model;
    double buyIn = 0;
};

// A step of the seat-taking, given the shared SeatTaking.
class SeatStep : public inject::AsyncCommand {
protected:
    explicit SeatStep(inject::Injector& injector);
    // "Place index is not valid: <i>" outside 0 to 8.
    void requireValidPlace() const;

    std::shared_ptr<SeatTaking> seat_;
    std::shared_ptr<IPlayerActionService> actions_;
    logging::LoggerPtr log_;
};

// A seat request whose reply the step waits for: success on the reply, failure on an
// error or the time-out.
class AwaitedSeatRequest : public SeatStep {
public:
    void execute() override;

protected:
    using SeatStep::SeatStep;
    virtual const char* name() const = 0;
    virtual void send(ActionResponder responder) = 0;
};

// Sends the reservation and completes at once; its outcome is only logged.
class ReservePlaceCommand final : public SeatStep {
public:
    explicit ReservePlaceCommand(inject::Injector& injector) : SeatStep(injector) {}
    void execute() override;
};

// Opens the buy-in popup and waits, without a time-out, for its answer.
class BuyInCommand final : public SeatStep {
public:
    explicit BuyInCommand(inject::Injector& injector);
    ~BuyInCommand() override;
    void execute() override;
    void cancel() override;

private:
    std::unique_ptr<BuyInAnswer> answer_;
};

class ReservePlaceCommandAsync final : public AwaitedSeatRequest {
public:
    explicit ReservePlaceCommandAsync(inject::Injector& injector) : AwaitedSeatRequest(injector) {}
    void execute() override;

private:
    const char* name() const override { return "reservePlayer"; }
    void send(ActionResponder responder) override;
};

// "BuyIn amount is invalid: <amount>" for an amount that is not above 0.
class TakePlayerCommand final : public AwaitedSeatRequest {
public:
    explicit TakePlayerCommand(inject::Injector& injector) : AwaitedSeatRequest(injector) {}
    void execute() override;

private:
    const char* name() const override { return "takePlayer"; }
    void send(ActionResponder responder) override;
};

class FreePlayerCommand final : public AwaitedSeatRequest {
public:
    explicit FreePlayerCommand(inject::Injector& injector) : AwaitedSeatRequest(injector) {}

private:
    const char* name() const override { return "freePlayer"; }
    void send(ActionResponder responder) override;
};

// Tells the player when the seat was not obtained: held by another user, or free.
class CheckPlaceReservedCommand final : public SeatStep {
public:
    explicit CheckPlaceReservedCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<class IPokerUserService> users_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
};

}  // namespace qx::table
