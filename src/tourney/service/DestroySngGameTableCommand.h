#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::tourney {

class SnGTourneyGameService;

// Drops the registration of the table the player leaves; nothing goes to the
// server.
class DestroySngGameTableCommand final : public inject::ICommand {
public:
    explicit DestroySngGameTableCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<table::PokerGameModel> game_;
};

}  // namespace qx::tourney
