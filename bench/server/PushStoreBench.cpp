// The store of unclaimed pushes under a flood: each push with a key of its own,
// as unknown methods come, so that no key's cap helps. The cost per push should
// not grow with the flood's length (items_per_second stays flat across the args).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "server/provider/ListenerMessageStorage.h"

namespace {

using qx::server::ListenerMessageStorage;
using qx::server::Message;

Message pushOf(std::int32_t key) {
    Message message;
    message.body = R"({"text":"a push nobody listens to"})";
    message.methodName = key;
    return message;
}

void BM_FloodOfDistinctKeys(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        ListenerMessageStorage store;
        for (std::int32_t i = 0; i < count; ++i) {
            store.addMessage(pushOf(100000 + i));
        }
        benchmark::DoNotOptimize(store.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FloodOfDistinctKeys)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

// A listener that asks for its stored pushes while the store is full of others.
void BM_ReplayOutOfAFullStore(benchmark::State& state) {
    ListenerMessageStorage store;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(ListenerMessageStorage::MAX_MESSAGES); ++i) {
        store.addMessage(pushOf(100000 + i));
    }
    std::vector<Message> list;
    for (auto _ : state) {
        store.addMessage(pushOf(19));
        list.clear();
        store.getMessagesByMethod(19, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayOutOfAFullStore);

}  // namespace
