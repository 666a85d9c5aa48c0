// The friends page at 2,000 friends: copying and sorting the list as a showing does,
// and taking its first page of 20 rows. Target: under 5 ms.
#include <benchmark/benchmark.h>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/NullLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "profile/friends/FriendsViewMediator.h"
#include "users/UsersConfig.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace {

struct Friends {
    qx::runtime::ManualRuntime runtime;
    qx::inject::Injector injector;
    Friends() {
        injector.map<qx::IQXEventDispatcher>().toValue(std::make_shared<qx::QXEventDispatcher>());
        injector.map<qx::logging::ILogger>().toValue(qx::logging::NullLogger::shared());
        injector.map<qx::runtime::IRuntime>().toValue(
            std::shared_ptr<qx::runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<qx::CurrentDateTimeUtil>().toValue(
            std::make_shared<qx::CurrentDateTimeUtil>(runtime, [](std::string_view) {}));
        injector.map<qx::UserApplicationModel>().toSingleton();
        qx::mapUserRegistry(injector);
        auto me = injector.getInstance<qx::UserApplicationModel>();
        me->setGlobalUserId("me");
        auto users = injector.getInstance<qx::UserService>();
        for (int i = 0; i < 2000; ++i) {
            auto user = users->getOrCreateUserBaseModel("f" + std::to_string(i));
            user->setIsOnline(i % 3 == 0);
            auto entry = std::make_shared<qx::UserFriendModel>(user);
            if (i % 5 == 0) {
                qx::UserTableModel table;
                table.tableId = i + 1;
                entry->changeTable(table);
            }
            me->addPokerFriend(entry, true);
        }
    }
};

void sortTwoThousandFriendsAndTakeTwenty(benchmark::State& state) {
    Friends world;
    auto me = world.injector.getInstance<qx::UserApplicationModel>();
    for (auto _ : state) {
        auto copy = me->friendsCopy();
        qx::profile::FriendsViewMediator::sortFriends(copy);
        qx::profile::FriendsView::Friends page(copy.begin(), copy.begin() + 20);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(sortTwoThousandFriendsAndTakeTwenty)->Unit(benchmark::kMillisecond);

}  // namespace
