#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "users/UserEvent.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::users::test {

// An injector with the bus, a capturing logger, the manual runtime and the server
// clock; the signed-in player and the registry mapped as the shell maps them.
class UsersFixture {
public:
    // User data has no per-frame work; a long frame keeps day-long advances quick.
    runtime::ManualRuntime runtime{60000};
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<CurrentDateTimeUtil> clock =
        std::make_shared<CurrentDateTimeUtil>(runtime, [](std::string_view) {});
    // Every request on the bus: "type" and the id it names.
    std::vector<std::string> requests;

    UsersFixture() {
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<CurrentDateTimeUtil>().toValue(clock);
        injector.map<UserApplicationModel>().toSingleton();
        mapUserRegistry(injector);
    }

    std::shared_ptr<UserApplicationModel> me() { return injector.getInstance<UserApplicationModel>(); }
    std::shared_ptr<UserService> users() { return injector.getInstance<UserService>(); }

    // Records each request of these types on the bus.
    void recordRequests(std::initializer_list<const char*> types) {
        for (const char* type : types) {
            bus->addEventListener(type, [this](events::Event& e) { requests.push_back(e.type()); });
        }
    }

    // Records the answers of these types raised on a user model into `into`.
    static void recordAnswers(events::IEventDispatcher& user, std::initializer_list<const char*> types,
                              std::vector<std::string>& into) {
        for (const char* type : types) {
            user.addEventListener(type, [&into](events::Event& e) { into.push_back(e.type()); });
        }
    }
};

}  // namespace qx::users::test
