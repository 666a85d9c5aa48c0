// Throughput of the hand evaluator, producing what the table shows: category,
// combination cards and hand cards.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "table/model/evaluator/ICombinationHelper.h"

namespace {

constexpr int DEALS = 4096;  // cycled, so the branch predictor cannot learn one hand

std::vector<int> makeDeals(int cardsPerDeal, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(DEALS * cardsPerDeal));
    std::array<int, 52> deck;
    for (int d = 0; d < DEALS; ++d) {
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
void evaluate(benchmark::State& state, int pocket, int board) {
    const int perDeal = pocket + board;
    const std::vector<int> deals = makeDeals(perDeal, 42);
    Helper helper;
    int d = 0;
    for (auto _ : state) {
        const int* cards = deals.data() + d * perDeal;
        qx::table::Combination combo = helper.getCombination(std::span<const int>(cards, pocket),
                                                             std::span<const int>(cards + pocket, board));
        benchmark::DoNotOptimize(combo);
        d = (d + 1) % DEALS;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Holdem7(benchmark::State& state) {
    evaluate<qx::table::HoldemCombinationHelper>(state, 2, 5);
}
void BM_Holdem5(benchmark::State& state) {
    evaluate<qx::table::HoldemCombinationHelper>(state, 2, 3);
}
void BM_Omaha4Plus5(benchmark::State& state) {
    evaluate<qx::table::OmahaCombinationHelper>(state, 4, 5);
}
void BM_Omaha4Plus3(benchmark::State& state) {
    evaluate<qx::table::OmahaCombinationHelper>(state, 4, 3);
}

}  // namespace

BENCHMARK(BM_Holdem7);
BENCHMARK(BM_Holdem5);
BENCHMARK(BM_Omaha4Plus5);
BENCHMARK(BM_Omaha4Plus3);
