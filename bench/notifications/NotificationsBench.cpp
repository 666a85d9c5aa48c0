// The queue under a burst: 1,000 private messages from 100 partners into an open
// queue whose shown list is bound (every change reaches a listener as a page's list
// would see it), then cleared.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/NullLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/ui/lists/ListCollection.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "users/records/UserContracts.h"

namespace {

using namespace qx;

// 1,000 adds over 100 partners make ten rounds.
constexpr int kPartners = 100;
constexpr int kAdds = 1000;

// An open notification queue with its partners ready made, so no user lookup falls into the timed
// loop. runtime is the first member because the injector and the queue hold pointers to it that do
// not own it; being first, it is destroyed last.
struct World {
    runtime::ManualRuntime runtime{16};
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::vector<std::shared_ptr<UserBaseModel>> partners;
    std::unique_ptr<notifications::NotificationService> queue;
    std::size_t changes = 0;

    World() {
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(logging::NullLogger::shared());
        // The empty deleter stops the shared_ptr from deleting a member of this struct.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<CurrentDateTimeUtil>().toValue(
            std::make_shared<CurrentDateTimeUtil>(runtime, [](std::string_view) {}));
        injector.map<UserApplicationModel>().toSingleton();
        mapUserRegistry(injector);
        // Asked for only after the bus, logger, runtime, date utility and user registry are
        // mapped, since the injector builds the service from its mappings.
        auto users = injector.getInstance<UserService>();
        for (int i = 0; i < kPartners; ++i) {
            const std::string id = "partner-" + std::to_string(i);
            auto user = users->getOrCreateUserBaseModel(id);
            UserAvatarContract record;
            record.globalUserId = id;
            record.nickName = "Partner " + std::to_string(i);
            user->profile().setAvatarModel(&record);
            partners.push_back(user);
        }
        notifications::NotificationService::Services services;
        services.context.bus = bus;
        services.context.runtime = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
        services.playSound = [](const std::string&) {};
        services.logger = logging::NullLogger::shared();
        queue = std::make_unique<notifications::NotificationService>(std::move(services));
        // The kinds are registered before the first add, so the queue knows PRIVATE_MESSAGE when
        // the burst arrives.
        notifications::registerPlayerKinds(*queue);
        // Stands in for a bound page: each change signal costs one listener call, which the timed
        // adds pay for.
        queue->notifications()->changed().connect([this] { ++changes; });
        // Opens the queue for showing. The benchmark calls it again after each clear to return to
        // this state.
        queue->showDelayingNotifications();
    }
};

// Per add: a new notification for each of the first 100, a merge and a move to the
// top for the other 900.
void BM_AddsOverPartners(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (int i = 0; i < kAdds; ++i) {
            // The remainder walks the partners in turn: partner 7 comes up at i = 7, 107 and so on
            // to 907, ten times in all.
            world.queue->addNotification(notifications::NotificationKind::PRIVATE_MESSAGE,
                                         {world.partners[static_cast<std::size_t>(i % kPartners)]}, true);
        }
        state.PauseTiming();
        // Without the clear, the next iteration would find all 100 partners present and time
        // merges only. Reopening and a 16-unit step of the clock finish the reset while the timer
        // is paused.
        world.queue->clear();
        world.queue->showDelayingNotifications();
        world.runtime.advance(16);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kAdds);
    // kIsRate divides the adds by the elapsed seconds and kInvert turns that over, giving seconds
    // per add. An iteration of 2 ms comes to 0.000002, which the console prints with a micro
    // suffix.
    state.counters["us_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kAdds),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(world.changes);
}
BENCHMARK(BM_AddsOverPartners)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
