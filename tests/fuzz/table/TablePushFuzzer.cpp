// Applies arbitrary server records, in sequence, to an entered table whose hand
// flow runs on a ManualRuntime: game and player pushes, the players list, the
// player-cards push, the answers of the own-cards requests and of the user's
// actions, with time passing between them. Nothing may crash, hang, leak or throw
// out of a record or a timer, and the evaluation of the seated players' cards
// stays consistent.
//
// Input: one mode byte, then one record a line:
//   <kind>[<digit>]<json>
// kind: g game push, p player push, l players list, c player-cards push,
//       a/e/t answer the oldest own-cards request (result json / error / time-out),
//       d the user acts (json: the amount, or {"amount", "tableId"}),
//       A/E/T answer the oldest action request as a/e/t do,
//       h evaluate every seated player's cards with the board,
//       i table entry (once), m map the hand events, x destroy the model (leave).
// The digit lets that many quarter seconds pass after the record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "table/model/TableFixture.h"
#include "table/model/evaluator/CombinationHelper.h"
#include "table/model/evaluator/ICombinationHelper.h"

namespace {

using namespace qx::table;
using namespace qx::table::test;

nlohmann::json parsed(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

// Answers the oldest pending request of the queue, if any: with a result (a),
// an error (e) or a time-out (t).
void answer(std::vector<ActionResponder>& pending, char how, const nlohmann::json& body) {
    if (pending.empty()) {
        return;
    }
    const ActionResponder responder = std::move(pending.front());
    pending.erase(pending.begin());
    if (how == 'a' && responder.resultHandler) {
        responder.resultHandler(body);
    } else if (how == 'e' && responder.errorHandler) {
        const int id = body.is_number_integer() ? body.get<int>() : ActionError::NOT_CONNECTED;
        responder.errorHandler(ActionError{id, "refused"});
    } else if (how == 't' && responder.timeOutHandler) {
        responder.timeOutHandler();
    }
}

void act(TableFixture& t, const nlohmann::json& body) {
    PlayerActionData data{0, t.table->tableId};
    const nlohmann::json& amount = body.is_object() && body.contains("amount") ? body["amount"] : body;
    if (amount.is_number()) {
        data.amount = amount.get<double>();
    }
    if (body.is_object() && body.contains("tableId") && body["tableId"].is_number_integer()) {
        data.tableId = static_cast<int>(body["tableId"].get<std::int64_t>());
    }
    t.bus->dispatchEventClassWith<PlayerEvent>(PlayerEvent::PLAYER_DO_ACTION, data);
}

bool contains(const CardModelList& cards, const CardModelPtr& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// One evaluation of a player's cards with the board, by card models: every named
// card is one of the evaluated ones, the combination's cards are those the value
// evaluation names, and the models are handed back in rank order.
CombinationHelper evaluateSeat(const std::vector<int>& pocket, const std::vector<int>& board) {
    std::vector<int> values(pocket);
    values.insert(values.end(), board.begin(), board.end());
    CardModelList cards;
    for (int value : values) {
        cards.push_back(std::make_shared<CardModel>(value));
    }
    const CardModelList evaluated = cards;
    CombinationHelper helper;
    try {
        helper.calculate(cards);
    } catch (const qx::ArgumentError&) {
        if (values.size() <= HandRanking::MAX_CARDS) {
            std::abort();
        }
        return helper;
    }
    if (values.size() > HandRanking::MAX_CARDS || !cards.empty()) {
        std::abort();
    }
    const auto& combo = helper.comboCardsVector();
    const auto& hand = helper.handCardsVector();
    if (hand.size() > HandRanking::MAX_HAND || combo.size() > hand.size()) {
        std::abort();
    }
    for (const auto& card : hand) {
        if (!contains(evaluated, card)) {
            std::abort();
        }
    }
    const Combination byValue = helper.combination();
    const auto comboValues = byValue.comboCards();
    if (byValue.isKnown() && comboValues.size() != combo.size()) {
        std::abort();
    }
    for (std::size_t i = 0; byValue.isKnown() && i < combo.size(); ++i) {
        if (!contains(evaluated, combo[i]) || combo[i]->value() != comboValues[i]) {
            std::abort();
        }
    }
    // The hold'em evaluator names the same cards from the values by its own path.
    if (!pocket.empty()) {
        const Combination holdem = HoldemCombinationHelper().getCombination(pocket, board);
        const auto same = [](std::span<const int> a, std::span<const int> b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        };
        if (holdem.isKnown() != byValue.isKnown() || holdem.category() != byValue.category() ||
            !same(holdem.comboCards(), byValue.comboCards()) ||
            !same(holdem.handCards(), byValue.handCards())) {
            std::abort();
        }
    }
    helper.sortComboCards();
    const auto& sorted = helper.comboCardsVector();
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i - 1]->quality() < sorted[i]->quality()) {
            std::abort();
        }
    }
    return helper;
}

// Every seated player's hand, and the order between each pair of them.
void evaluateSeats(TableFixture& t) {
    std::vector<CombinationHelper> hands;
    for (const auto& player : t.model->pokerPlayers()) {
        if (player && !player->cards().empty()) {
            hands.push_back(evaluateSeat(player->cards(), t.model->boardCards()));
        }
    }
    for (const auto& a : hands) {
        for (const auto& b : hands) {
            const int ab = CombinationHelper::compare(a, b);
            if (ab != -CombinationHelper::compare(b, a)) {
                std::abort();
            }
            const CombinationHelper& best = CombinationHelper::getBestCombo(a, b);
            const CombinationHelper& other = &best == &a ? b : a;
            if (CombinationHelper::compare(best, other) > 0) {
                std::abort();
            }
        }
    }
}

struct State {
    bool mapped = false;
    bool entered = false;
};

void apply(TableFixture& t, State& state, char kind, const nlohmann::json& body) {
    switch (kind) {
        case 'g':
        case 'p':
        case 'l':
        case 'c':
            t.deliver(kind, body);
            break;
        case 'a':
        case 'e':
        case 't':
            answer(t.actions->cardRequests, kind, body);
            break;
        case 'd':
            act(t, body);
            break;
        case 'A':
        case 'E':
        case 'T':
            answer(t.actions->actionRequests, static_cast<char>(kind - 'A' + 'a'), body);
            break;
        case 'h':
            evaluateSeats(t);
            break;
        case 'i':
            // The table is entered once, and never after it was left.
            if (!state.entered && t.model->isGameValid()) {
                state.entered = true;
                t.enter();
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
    t.commandMap.map<PlayerEvent>(std::string(PlayerEvent::PLAYER_DO_ACTION))
        .toCommand<DoPlayerActionCommand>();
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
