// The user registry at 10,000 users: creating, looking up and releasing cached
// users, the heap a cached user keeps, and sweeping the unretained ones.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/NullLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

// Live heap bytes, counted by replacing the global allocation functions. Each block
// carries its size in a header so that the unsized delete can subtract it.
namespace {
std::atomic<std::int64_t> liveBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* counted(std::size_t size) {
    void* block = std::malloc(size + kHeader);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    liveBytes += static_cast<std::int64_t>(size);
    return static_cast<char*>(block) + kHeader;
}
void uncounted(void* p) noexcept {
    if (p != nullptr) {
        void* block = static_cast<char*>(p) - kHeader;
        liveBytes -= static_cast<std::int64_t>(*static_cast<std::size_t*>(block));
        std::free(block);
    }
}
}  // namespace

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace {

constexpr int kUsers = 10000;

// The injector as the shell sets it up for user data.
struct Registry {
    qx::runtime::ManualRuntime runtime;
    qx::inject::Injector injector;
    std::shared_ptr<qx::UserService> users;
    std::vector<std::string> ids;

    Registry() {
        injector.map<qx::IQXEventDispatcher>().toValue(std::make_shared<qx::QXEventDispatcher>());
        injector.map<qx::logging::ILogger>().toValue(qx::logging::NullLogger::shared());
        injector.map<qx::runtime::IRuntime>().toValue(
            std::shared_ptr<qx::runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<qx::CurrentDateTimeUtil>().toValue(
            std::make_shared<qx::CurrentDateTimeUtil>(runtime, [](std::string_view) {}));
        injector.map<qx::UserApplicationModel>().toSingleton();
        qx::mapUserRegistry(injector);
        users = injector.getInstance<qx::UserService>();
        users->applicationUser()->setGlobalUserId("me");
        for (int i = 0; i < kUsers; ++i) {
            ids.push_back("user-" + std::to_string(i) + "-0123456789abcdef");
        }
    }
    void createAll() {
        for (const auto& id : ids) {
            benchmark::DoNotOptimize(users->getOrCreateUserBaseModel(id));
        }
    }
};

// Each iteration makes 10,000 new users through the registry. Counter per_user: seconds per user.
void createUsers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto registry = std::make_unique<Registry>();
        state.ResumeTiming();
        registry->createAll();
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kUsers);
    state.counters["per_user"] = benchmark::Counter(
        kUsers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(createUsers)->Unit(benchmark::kMillisecond);

// The floor of a look-up: a standard hash map of the same 10,000 ids to shared
// models, found and its holder copied, as the registry's look-up does.
void bareHashMapLookUp(benchmark::State& state) {
    Registry registry;
    std::unordered_map<std::string, std::shared_ptr<int>> map;
    for (const auto& id : registry.ids) {
        map.emplace(id, std::make_shared<int>(0));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& id = registry.ids[i++ % registry.ids.size()];
        std::shared_ptr<int> found = map.find(id)->second;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bareHashMapLookUp);

// A cached user looked up (retained) and released again: the time column is per pair.
void lookUpAndRelease(benchmark::State& state) {
    Registry registry;
    registry.createAll();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& id = registry.ids[i++ % registry.ids.size()];
        auto user = registry.users->getOrCreateUserBaseModel(id);
        registry.users->releaseUser(user.get());
        benchmark::DoNotOptimize(user);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(lookUpAndRelease);

// The heap that stays for each cached user. Counter bytes_per_user.
void heapPerUser(benchmark::State& state) {
    double perUser = 0;
    for (auto _ : state) {
        Registry registry;
        const std::int64_t before = liveBytes.load();
        registry.createAll();
        perUser = static_cast<double>(liveBytes.load() - before) / kUsers;
    }
    state.counters["bytes_per_user"] = perUser;
}
BENCHMARK(heapPerUser)->Unit(benchmark::kMillisecond)->Iterations(3);

// Sweeping 10,000 users whose counts are back at 0.
void removeUnretainedUsers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto registry = std::make_unique<Registry>();
        registry->createAll();
        // Back to a count of 0: the lookup retains once more, two releases follow.
        for (const auto& id : registry->ids) {
            const auto user = registry->users->getOrCreateUserBaseModel(id);
            registry->users->releaseUser(user.get());
            registry->users->releaseUser(user.get());
        }
        state.ResumeTiming();
        registry->users->removeUnretainedUsers();
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kUsers);
}
BENCHMARK(removeUnretainedUsers)->Unit(benchmark::kMillisecond);

}  // namespace
