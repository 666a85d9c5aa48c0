/*
 * Builds a random but complete poker table from the simulator record and enters it through the
 * normal enter-game event. The execute method checks the record, replaces three services in the
 * root injector, loads the table, hand and players into the substitutes, and only then dispatches
 * the event. The static fake functions share the table and game ids, so the separate answers
 * describe one table. A listener on the create-game event later marks the seats as dealers.
 */
#include "table/session/simulator/SimulateGameCommand.h"

#include <random>

#include "base/ApplicationEvent.h"
#include "core/errors/Error.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "table/model/enums/GameEnums.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/model/records/GameContract.h"
#include "table/model/records/PlayerContracts.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/simulator/SimulatorSubstitutes.h"

namespace qx::table {
namespace {

// Joins independent draws with commas, so a count of 2 may give "17,4" and a count of 0 gives an
// empty text. Nothing remembers earlier draws: a card can repeat within a hand or between players.
std::string cards(Random& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::to_string(random.getInt(0, 51));
    }
    return text;
}

}  // namespace

// The root injector is kept because the replaced services have to outlast this command. Without an
// event carrying a SimulateGameVO the record keeps its default values.
SimulateGameCommand::SimulateGameCommand(inject::Injector& injector)
    : injector_(rootInjectorOf(injector)),
      logger_(
          injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(SimulateGameCommand)))) {
    const auto event = injector.tryGetInstance<events::Event>();
    if (const auto* record = event ? dataOf<SimulateGameVO>(*event) : nullptr) {
        record_ = *record;
    }
}

// The table is full from the start, since places and users come from the same number: a placeType
// of 5 gives 5 places and 5 users.
TableContractWrapper SimulateGameCommand::fakeTable(const SimulateGameVO& record) {
    TableContract table{};
    table.id = TABLE_ID;
    table.name = record.tableName;
    table.gameType = "REGULAR";
    table.fast = true;
    table.minBlind = 5;
    table.minDeposit = 400;
    table.placesCount = record.placeType;
    table.usersCount = record.placeType;
    table.pokerType = record.pokerType;
    table.video = record.isVideo;
    return TableContractWrapper{table};
}

// Each seat gets its own pot holding the whole potAmount, not a share of it: 9 seats with 100 give
// pots 0 to 8 and 900 in total. The active index of -1 matches no seat, because players are
// numbered from 0.
GameContractWrapper SimulateGameCommand::fakeHand(const SimulateGameVO& record, Random& random) {
    GameContract game;
    game.id = GAME_ID;
    game.gameTableId = TABLE_ID;
    game.gameType = "REGULAR";
    game.activeIndex = -1;
    game.dealerIndex = 0;
    game.currentRound = record.showPocketCards ? "SHOWDOWN" : "RIVER";
    game.cards = cards(random, 5);
    std::vector<PotContract> pots;
    for (int i = 0; i < record.placeType; ++i) {
        PotContract pot;
        pot.id = i;
        pot.gameId = GAME_ID;
        pot.amount = record.potAmount;
        pots.push_back(pot);
    }
    game.pots = std::move(pots);
    return GameContractWrapper{game};
}

// Creates one active player per seat, with indexes 0 to placeType - 1. OMAHA deals 4 pocket cards
// and the other types 2, and the count sent beside the card text has to agree with it.
PokerPlayersContract SimulateGameCommand::fakePlayers(const SimulateGameVO& record, Random& random) {
    const int pocket = record.pokerType == "OMAHA" ? 4 : 2;
    std::vector<PokerPlayerContract> players;
    for (int i = 0; i < record.placeType; ++i) {
        PokerPlayerContract p;
        p.guid = random.getString(10);
        p.gameTableId = TABLE_ID;
        p.index = i;
        p.status = PokerPlayerStatus::ACTIVE;
        p.action = record.showPocketCards ? 5 : 1;  // SHOW, CHECK
        p.bet = record.betAmount;
        p.balance = static_cast<double>(random.getInt(0, 2147483647));
        p.commonBalance = static_cast<double>(random.getInt(0, 2147483647));
        p.playerCards = CardContract{cards(random, pocket), static_cast<std::uint32_t>(pocket)};
        players.push_back(std::move(p));
    }
    return PokerPlayersContract{std::move(players)};
}

void SimulateGameCommand::execute() {
    // Checked before anything is remapped, so a refused record leaves the real services in place.
    if (!PokerType::isValid(record_.pokerType) ||
        (record_.placeType != 2 && record_.placeType != 5 && record_.placeType != 9)) {
        throw Error("simulator: no poker type or seat count in " + record_.toJson().dump());
    }
    // A Random mapped in the injector takes precedence, which lets a fixed seed repeat the same
    // table; otherwise a fresh seed is drawn.
    auto random = injector_.tryGetInstance<Random>();
    if (!random) {
        random = std::make_shared<Random>(std::random_device{}());
    }
    auto tables = std::make_shared<SimulatedTableService>();
    auto games = std::make_shared<SimulatedGameService>();
    injector_.remap<ITableService>().toValue(tables);
    injector_.remap<IGameService>().toValue(games);
    injector_.remap<server::IUserInfoService>().toValue(std::make_shared<SimulatedUserInfoService>());
    injector_.getInstance<ISessionUser>()->setIsVIP(record_.isVIP);

    // The scripts must be filled before the table is entered, because the substitutes answer
    // inside the call and throw when an answer is absent. The hand draws from the shared Random
    // before the players do, so swapping the two changes the table that a given seed produces.
    tables->table = fakeTable(record_);
    games->tableId = TABLE_ID;
    games->subscription = true;
    games->game = fakeHand(record_, *random);
    games->players = fakePlayers(record_, *random);
    games->pots = true;

    // Every seat shows the dealer button once the fake table is drawn: on the turn after
    // its join announced it, also when the join had to wait for a leave at the old table.
    auto bus = injector_.getInstance<IQXEventDispatcher>();
    auto runtime = injector_.getInstance<runtime::IRuntime>();
    // The id is known only after addEventListener returns, yet the handler needs it to remove
    // itself, so both share it through this pointer.
    auto listener = std::make_shared<events::ListenerId>(0);
    *listener =
        bus->addEventListener(ApplicationEvent::CREATE_GAME, [bus, runtime, listener](events::Event& e) {
            const auto* joined = dataOf<PokerGameModelPtr>(e);
            // Announcements of other tables are passed over and leave the listener registered.
            if (!joined || !*joined || !(*joined)->tableNotNull() || (*joined)->tableId() != TABLE_ID) {
                return;
            }
            bus->removeEventListener(ApplicationEvent::CREATE_GAME, *listener);
            // The weak pointer keeps the posted task from prolonging the model's life; a table
            // gone by then is skipped.
            runtime->post([model = std::weak_ptr<PokerGameModel>(*joined)] {
                const auto table = model.lock();
                if (!table || !table->isGameValid()) {
                    return;
                }
                for (int i = 0; i < table->placesCount(); ++i) {
                    table->getPlaceByIndex(i).setIsDealer(true);
                }
            });
        });
    logger_->info("simulate {0}", record_.toJson().dump());
    // Dispatched last, so the listener is already in place even if the join finishes within this
    // call.
    EnterGameEvent enter(EnterGameTablePayload::withTableID(TABLE_ID));
    bus->dispatchEvent(enter);
}

}  // namespace qx::table
