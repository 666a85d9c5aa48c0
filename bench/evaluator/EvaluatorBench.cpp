// Throughput of the hand evaluator: the full result the table shows (category,
// combination cards and hand cards), the rank alone, and building its tables; each
// both as a direct call with the counts in sight of the compiler and as the game
// makes it (BM_Game*: the table model's evaluator behind its interface, card models
// in, counts known only when it runs).
// Run on one core: taskset -c <core> evaluator_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "table/model/cards/CardModel.h"
#include "table/model/evaluator/CombinationHelper.h"
#include "table/model/evaluator/HandRanking.h"
#include "table/model/evaluator/HandTables.h"
#include "table/model/evaluator/ICombinationHelper.h"

namespace {

// Many more deals than any cache holds, so neither the tables nor the branch
// predictor see the same hands again soon.
constexpr int HOLDEM_DEALS = 2'000'000;
constexpr int OMAHA_DEALS = 500'000;
// The game's calls read a table's few card lists, warm as the table model's are:
// BM_Game* cycle over this many deals, so that they measure the call, not a walk of
// megabytes from memory (still far more hands than a predictor could learn).
constexpr int TABLE_DEALS = 1024;

const std::vector<int>& deals(int cardsPerDeal, int count) {
    static std::array<std::vector<int>, 10> cache;
    std::vector<int>& out = cache.at(static_cast<std::size_t>(cardsPerDeal));
    if (!out.empty()) {
        return out;
    }
    std::mt19937 rng(42 + static_cast<unsigned>(cardsPerDeal));
    out.reserve(static_cast<std::size_t>(count * cardsPerDeal));
    std::array<int, 52> deck;
    for (int d = 0; d < count; ++d) {
        std::iota(deck.begin(), deck.end(), 0);
        for (int i = 0; i < cardsPerDeal; ++i) {
            std::uniform_int_distribution<int> pick(i, 51);
            std::swap(deck[i], deck[pick(rng)]);
            out.push_back(deck[i]);
        }
    }
    return out;
}

template <class Helper>
void evaluate(benchmark::State& state, int pocket, int board, int count) {
    const int perDeal = pocket + board;
    const std::vector<int>& dealt = deals(perDeal, count);
    qx::table::HandTables::get();  // built before the clock runs
    Helper helper;
    int d = 0;
    for (auto _ : state) {
        const int* cards = dealt.data() + d * perDeal;
        qx::table::Combination combo = helper.getCombination(std::span<const int>(cards, pocket),
                                                             std::span<const int>(cards + pocket, board));
        benchmark::DoNotOptimize(combo);
        d = d + 1 == count ? 0 : d + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Holdem7(benchmark::State& state) {
    evaluate<qx::table::HoldemCombinationHelper>(state, 2, 5, HOLDEM_DEALS);
}
void BM_Holdem5(benchmark::State& state) {
    evaluate<qx::table::HoldemCombinationHelper>(state, 2, 3, HOLDEM_DEALS);
}
void BM_Omaha4Plus5(benchmark::State& state) {
    evaluate<qx::table::OmahaCombinationHelper>(state, 4, 5, OMAHA_DEALS);
}
void BM_Omaha4Plus4(benchmark::State& state) {
    evaluate<qx::table::OmahaCombinationHelper>(state, 4, 4, OMAHA_DEALS);
}
void BM_Omaha4Plus3(benchmark::State& state) {
    evaluate<qx::table::OmahaCombinationHelper>(state, 4, 3, OMAHA_DEALS);
}

// The strength alone: category and ranks, no card named.
void BM_Holdem7RankOnly(benchmark::State& state) {
    const std::vector<int>& dealt = deals(7, HOLDEM_DEALS);
    qx::table::HandTables::get();
    int d = 0;
    for (auto _ : state) {
        qx::table::HandRanking ranking;
        qx::table::HandRanking::rank(dealt.data() + d * 7, 7, ranking);
        benchmark::DoNotOptimize(ranking.strength);
        d = d + 1 == HOLDEM_DEALS ? 0 : d + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The deals as card models, shared as the table model holds them.
// The first `count` of the deals of dealCount.
const std::vector<qx::table::CardModelList>& modelDeals(int cardsPerDeal, int dealCount, int count) {
    static std::array<std::vector<qx::table::CardModelList>, 10> cache;
    auto& out = cache.at(static_cast<std::size_t>(cardsPerDeal));
    if (out.empty()) {
        const std::vector<int>& dealt = deals(cardsPerDeal, dealCount);
        std::array<qx::table::CardModelPtr, 52> models;
        for (int v = 0; v < 52; ++v) {
            models[static_cast<std::size_t>(v)] = std::make_shared<qx::table::CardModel>(v);
        }
        out.resize(static_cast<std::size_t>(count));
        for (int d = 0; d < count; ++d) {
            for (int i = 0; i < cardsPerDeal; ++i) {
                out[static_cast<std::size_t>(d)].push_back(
                    models[static_cast<std::size_t>(dealt[static_cast<std::size_t>(d * cardsPerDeal + i)])]);
            }
        }
    }
    return out;
}

// As the table model holds it: one of the two helpers, chosen by the table's type.
std::unique_ptr<qx::table::ICombinationHelper> helperFor(bool omaha) {
    if (omaha) {
        return std::make_unique<qx::table::OmahaCombinationHelper>();
    }
    return std::make_unique<qx::table::HoldemCombinationHelper>();
}

// As the show-combination and reward commands call it: the player's cards and the
// board as card models, through the interface.
void gameCall(benchmark::State& state, bool omaha, int pocket, int board, int dealCount) {
    const int perDeal = pocket + board;
    const auto& dealt = modelDeals(perDeal, dealCount, TABLE_DEALS);
    std::vector<qx::table::CardModelList> pockets, boards;
    for (const auto& deal : dealt) {
        pockets.emplace_back(deal.begin(), deal.begin() + pocket);
        boards.emplace_back(deal.begin() + pocket, deal.end());
    }
    qx::table::HandTables::get();
    std::unique_ptr<qx::table::ICombinationHelper> owned = helperFor(omaha);
    qx::table::ICombinationHelper* helper = owned.get();
    benchmark::DoNotOptimize(helper);
    std::size_t d = 0;
    for (auto _ : state) {
        qx::table::Combination combo = helper->getCombination(pockets[d], boards[d]);
        benchmark::DoNotOptimize(combo);
        d = d + 1 == pockets.size() ? 0 : d + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GameHoldem7(benchmark::State& state) {
    gameCall(state, false, 2, 5, HOLDEM_DEALS);
}
void BM_GameOmaha4Plus5(benchmark::State& state) {
    gameCall(state, true, 4, 5, OMAHA_DEALS);
}

// Card values through the interface, the count unknown to the compiler.
void BM_GameHoldem7Values(benchmark::State& state) {
    const std::vector<int>& dealt = deals(7, HOLDEM_DEALS);
    qx::table::HandTables::get();
    std::unique_ptr<qx::table::ICombinationHelper> owned = helperFor(false);
    qx::table::ICombinationHelper* helper = owned.get();
    int pocket = 2;
    int board = 5;
    benchmark::DoNotOptimize(helper);
    benchmark::DoNotOptimize(pocket);
    benchmark::DoNotOptimize(board);
    const int perDeal = pocket + board;
    int d = 0;
    for (auto _ : state) {
        const int* cards = dealt.data() + d * perDeal;
        qx::table::Combination combo =
            helper->getCombination(std::span<const int>(cards, static_cast<std::size_t>(pocket)),
                                   std::span<const int>(cards + pocket, static_cast<std::size_t>(board)));
        benchmark::DoNotOptimize(combo);
        d = d + 1 == TABLE_DEALS ? 0 : d + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The screens' helper (a stored hand named): seven values, the count at run time.
void BM_GameCombinationHelper7(benchmark::State& state) {
    const std::vector<int>& dealt = deals(7, HOLDEM_DEALS);
    qx::table::HandTables::get();
    qx::table::CombinationHelper helper;
    int count = 7;
    benchmark::DoNotOptimize(count);
    int d = 0;
    for (auto _ : state) {
        helper.calculate(std::span<const int>(dealt.data() + d * count, static_cast<std::size_t>(count)));
        benchmark::DoNotOptimize(helper.ranking().strength);
        d = d + 1 == TABLE_DEALS ? 0 : d + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The rank alone with the count at run time: the strength that orders two hands.
void BM_GameHoldem7RankOnly(benchmark::State& state) {
    const std::vector<int>& dealt = deals(7, HOLDEM_DEALS);
    qx::table::HandTables::get();
    int count = 7;
    benchmark::DoNotOptimize(count);
    int d = 0;
    for (auto _ : state) {
        const qx::table::HandRanking ranking = qx::table::HandRanking::rank(dealt.data() + d * count, count);
        benchmark::DoNotOptimize(ranking.strength);
        d = d + 1 == TABLE_DEALS ? 0 : d + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// What the first evaluation of a process pays; the counter is the tables' memory.
void BM_BuildTables(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto tables = qx::table::HandTables::build();
        bytes = tables->bytes();
        benchmark::DoNotOptimize(tables);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// What the first Omaha search of four pocket cards pays on top; the counter is
// that table's memory.
void BM_BuildOmahaFourTables(benchmark::State& state) {
    const qx::table::HandTables& tables = qx::table::HandTables::get();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto four = qx::table::HandTables::buildOmahaFour(tables);
        bytes = four->best.size() * sizeof(four->best[0]) +
                four->classOfSet.size() * sizeof(four->classOfSet[0]) + sizeof(*four);
        benchmark::DoNotOptimize(four);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_Holdem7);
BENCHMARK(BM_Holdem5);
BENCHMARK(BM_Holdem7RankOnly);
BENCHMARK(BM_Omaha4Plus5);
BENCHMARK(BM_Omaha4Plus4);
BENCHMARK(BM_Omaha4Plus3);
BENCHMARK(BM_GameHoldem7);
BENCHMARK(BM_GameHoldem7Values);
BENCHMARK(BM_GameCombinationHelper7);
BENCHMARK(BM_GameHoldem7RankOnly);
BENCHMARK(BM_GameOmaha4Plus5);
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildOmahaFourTables)->Unit(benchmark::kMillisecond);
