#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "core/utils/Random.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/session/simulator/SimulateGameVO.h"
#include "table/session/table/TableContract.h"

namespace qx::table {

struct GameContractWrapper;
struct PokerPlayersContract;

// "simulate_game": a made-up table without a server. The table, game and user-info
// services are replaced for the rest of the run by scripted substitutes, then the
// fake table is entered by its id. The hand never moves; every seat shows the dealer
// button, set once its join has announced the table.
class SimulateGameCommand final : public inject::ICommand {
public:
    static constexpr const char* SIMULATE_GAME = "simulate_game";
    static constexpr std::int32_t TABLE_ID = 100500;
    static constexpr int GAME_ID = 10;

    explicit SimulateGameCommand(inject::Injector& injector);
    void execute() override;

    static TableContractWrapper fakeTable(const SimulateGameVO& record);
    static GameContractWrapper fakeHand(const SimulateGameVO& record, Random& random);
    static PokerPlayersContract fakePlayers(const SimulateGameVO& record, Random& random);

private:
    inject::Injector& injector_;
    SimulateGameVO record_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::table
