#pragma once

#include <functional>
#include <memory>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/SequenceCommand.h"
#include "table/session/seat/SeatCommands.h"

namespace qx::table {

// Takes a free seat: reserves it, asks for the buy-in, reserves it again when it shows
// free by then, takes it with the buy-in or frees it when the player declined, and tells
// the player when the seat was not obtained. Every step runs whatever the ones before
// did. While a tap-started one runs, "on_take_place" is not mapped; the table's
// "destroy_game" cancels it.
class TakePlaceCommand final : public inject::SequenceCommand {
public:
    explicit TakePlaceCommand(inject::Injector& injector);
    ~TakePlaceCommand() override;
    void execute() override;

private:
    void finishSeatTaking();
    void putBackMapping();
    bool ownRecordIsReserved() const;

    std::shared_ptr<SeatTaking> seat_;
    std::shared_ptr<IPlayerActionService> actions_;
    logging::LoggerPtr log_;
    std::function<void()> putBack_;
    events::ScopedListener destroyListener_;
};

}  // namespace qx::table
