// Throughput of the hand evaluator: the full result the table shows (category,
// combination cards and hand cards), the rank alone, and building its tables.
// Run on one core: taskset -c <core> evaluator_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "table/model/evaluator/HandRanking.h"
#include "table/model/evaluator/HandTables.h"
#include "table/model/evaluator/ICombinationHelper.h"

namespace {

// Many more deals than any cache holds, so neither the tables nor the branch
// predictor see the same hands again soon.
constexpr int HOLDEM_DEALS = 2'000'000;
constexpr int OMAHA_DEALS = 500'000;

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

}  // namespace

BENCHMARK(BM_Holdem7);
BENCHMARK(BM_Holdem5);
BENCHMARK(BM_Holdem7RankOnly);
BENCHMARK(BM_Omaha4Plus5);
BENCHMARK(BM_Omaha4Plus3);
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);
