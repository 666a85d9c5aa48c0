// Applies arbitrary server records, in sequence, to an entered table whose hand
// flow runs on a ManualRuntime: game and player pushes, the players list, the
// player-cards push and the answers of the own-cards request, with time passing
// between them. Nothing may crash, hang, leak or throw out of a record or a timer.
//
// Input: one mode byte, then one record a line:
//   <kind>[<digit>]<json>
// kind: g game push, p player push, l players list, c player-cards push,
//       a/e/t answer the oldest own-cards request (result json / error / time-out),
//       i table entry (once), m map the hand events, x destroy the model (leave).
// The digit lets that many quarter seconds pass after the record.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "table/model/TableFixture.h"

namespace {

using namespace qx::table;
using namespace qx::table::test;

nlohmann::json parsed(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

// Answers the oldest pending own-cards request, if any.
void answerCards(TableFixture& t, char kind, const nlohmann::json& body) {
    auto& pending = t.actions->cardRequests;
    if (pending.empty()) {
        return;
    }
    const ActionResponder responder = std::move(pending.front());
    pending.erase(pending.begin());
    if (kind == 'a' && responder.resultHandler) {
        responder.resultHandler(body);
    } else if (kind == 'e' && responder.errorHandler) {
        const int id = body.is_number_integer() ? body.get<int>() : ActionError::NOT_CONNECTED;
        responder.errorHandler(ActionError{id, "refused"});
    } else if (kind == 't' && responder.timeOutHandler) {
        responder.timeOutHandler();
    }
}

struct State {
    bool mapped = false;
    bool entered = false;
};

void apply(TableFixture& t, State& state, char kind, const nlohmann::json& body) {
    switch (kind) {
        case 'g': {
            if (const auto record = t.read<GameContractWrapper>(body)) {
                t.model->onGameUpdate(&*record);
            }
            break;
        }
        case 'p': {
            if (const auto record = t.read<UpdatePokerPlayerContract>(body)) {
                t.model->onPlayerUpdate(&*record);
            }
            break;
        }
        case 'l': {
            if (const auto record = t.read<PokerPlayersContract>(body)) {
                t.model->setPlayers(record->players.value_or(std::vector<PokerPlayerContract>{}));
            }
            break;
        }
        case 'c': {
            if (const auto record = t.read<UpdatePokerPlayerCardContract>(body)) {
                t.model->onPlayerCardsUpdate(&*record);
            }
            break;
        }
        case 'a':
        case 'e':
        case 't':
            answerCards(t, kind, body);
            break;
        case 'i':
            // The table is entered once, and never after it was left.
            if (!state.entered && t.model->isGameValid()) {
                state.entered = true;
                t.direct.map<InitGameCommand>().withPayload<PokerGameModel>(t.model).execute();
            }
            break;
        case 'm':
            if (!state.mapped) {
                state.mapped = true;
                t.mapHand();
            }
            break;
        case 'x':
            t.model->destroy();
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The mode byte: Omaha, seat count, tourney table, hand events mapped from the start.
    const std::uint8_t mode = data[0];
    static constexpr int PLACES[] = {5, 2, 9, 5};
    const bool mapped = (mode & 16) != 0;
    TableFixture t(mapped, (mode & 1) ? "OMAHA" : "HOLDEM", PLACES[(mode >> 1) & 3]);
    t.table->tourney = (mode & 8) != 0;
    State state{mapped};

    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t at = 0;
    while (at < input.size()) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        std::string_view line = input.substr(at, end - at);
        at = end + 1;
        if (line.empty()) {
            continue;
        }
        const char kind = line[0];
        line.remove_prefix(1);
        int quarters = 0;
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
            quarters = line[0] - '0';
            line.remove_prefix(1);
        }
        apply(t, state, kind, parsed(line));
        t.runtime.advance(quarters * 250);
    }
    // Let every running step finish, then leave the table the way the client does.
    t.runtime.advance(60000);
    t.model->destroy();
    t.runtime.advance(60000);
    return 0;
}
