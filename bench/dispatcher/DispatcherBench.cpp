/*
 * Measures the cost of one dispatch through QXEventDispatcher, first with one or ten listeners
 * that read the event's data, then for a type without listeners. Listeners are registered before
 * the clock runs, so the loops time dispatching alone.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/events/DataEvent.h"
#include "core/events/QXEventDispatcher.h"

namespace {

struct Round {
    int tableId = 1;
    int round = 2;
};

class GameModelEvent : public qx::DataEvent {
public:
    using DataEvent::DataEvent;
    std::unique_ptr<qx::events::Event> clone() const override { return cloneAs<GameModelEvent>(); }
};

// Pooled sends of one type with data, as the table model raises its events.
void dispatchWith(benchmark::State& state) {
    qx::QXEventDispatcher dispatcher;
    std::int64_t sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        dispatcher.addEventListener("round_start", [&sum](qx::events::Event& e) {
            // The cast and the dereference are unchecked, so "round_start" must always carry a
            // Round here. Ten listeners add 20 to sum per dispatch.
            sum += static_cast<qx::QXEvent&>(e).dataAs<Round>()->round;
        });
    }
    Round round;
    for (auto _ : state) {
        dispatcher.dispatchEventClassWith<GameModelEvent>("round_start", round);
    }
    benchmark::DoNotOptimize(sum);
    // An item is one dispatch, however many listeners it reaches.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(dispatchWith)->Arg(1)->Arg(10);

// A type nobody listens to: nothing may be made.
void dispatchUnheard(benchmark::State& state) {
    qx::QXEventDispatcher dispatcher;
    // Keeps the dispatcher from being empty, so the lookup has to miss among registered types.
    dispatcher.addEventListener("other", [](qx::events::Event&) {});
    Round round;
    for (auto _ : state) {
        dispatcher.dispatchEventWith("round_start", round);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(dispatchUnheard);

}  // namespace
