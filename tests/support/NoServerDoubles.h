/*
 * Fills the gaps in an injector so that a client can start with no server behind it.
 * noServerOptions stores mapNoServer in the options; when called, that function maps a double
 * under each listed step name, then a double for the user requests. Except for the VIP step, it
 * looks for an existing mapping first, so it has to run after the mappings that should win. The
 * asynchronous doubles answer through tasks posted to the runtime, so their answers arrive only
 * when the runtime gets to those tasks.
 */
#pragma once

// What a run without a server is given in place of the server's steps and user requests.
// Each double logs INFO "double: <name>" when it runs, so a test reads the order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/startup/GetApplicationConfigCommand.h"
#include "app/startup/InitUserCommand.h"
#include "app/startup/StartupSteps.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/IRuntime.h"
#include "server/IResponder.h"
#include "server/session/Neighbours.h"

namespace qx::app::testing {

// The log calls below spell this text in their own format strings, so both must change together
// for a test that matches lines by the prefix.
inline constexpr std::string_view DOUBLE_PREFIX = "double: ";

// Succeeds on the next turn of the loop, as a real asynchronous step would.
class InertStep : public inject::AsyncCommand {
public:
    // Runtime and logger are looked up when the step is built, which happens when the factory from
    // mapInert runs, not when the name is mapped.
    InertStep(inject::Injector& injector, std::string name)
        : name_(std::move(name)),
          runtime_(injector.getInstance<runtime::IRuntime>()),
          logger_(injector.getInstance<logging::ILogger>()) {}

    void execute() override {
        // Logged before the work is posted, so the log gives the order in which steps start, not
        // the order in which they complete.
        logger_->info("double: {0}", name_);
        runtime_->post(guarded([this] { work(); }));
    }

protected:
    // An override takes over the completion too: unless it calls dispatchComplete itself, the step
    // never reports its end.
    virtual void work() { dispatchComplete(true); }

private:
    std::string name_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr logger_;
};

// The synchronous counterpart of InertStep: its work is over when execute returns, so it posts
// nothing and reports no completion.
class InertCommand final : public inject::ICommand {
public:
    InertCommand(inject::Injector& injector, std::string name)
        : name_(std::move(name)), logger_(injector.getInstance<logging::ILogger>()) {}
    void execute() override { logger_->info("double: {0}", name_); }

private:
    std::string name_;
    logging::LoggerPtr logger_;
};

// The profile update is answered at once; every other request times out.
class NoServerUserInfo : public server::IUserInfoService {
public:
    explicit NoServerUserInfo(inject::Injector& injector)
        : runtime_(injector.getInstance<runtime::IRuntime>()),
          logger_(injector.getInstance<logging::ILogger>()) {}

    void updateSocialProfile(std::shared_ptr<server::IResponder> responder, const nlohmann::json&,
                             double) override {
        said();
        // The answer is a default-constructed Result. The task holds its own share of the
        // responder, which keeps it alive until then; it is called unchecked, so it must not be
        // null.
        runtime_->post([responder] { responder->resultHandler(server::Result()); });
    }
    void joinSocialGroup() override { said(); }
    void createUser(std::shared_ptr<server::IResponder> responder, double, const nlohmann::json&,
                    bool) override {
        timeOut(std::move(responder));
    }
    void getMyUserInfo(std::shared_ptr<server::IResponder> responder, const std::string&, const std::string&,
                       const std::optional<std::string>&, double) override {
        timeOut(std::move(responder));
    }
    void updateTutorialStep() override { said(); }
    void getUserAvatar(std::shared_ptr<server::IResponder> responder, const std::string&, double) override {
        timeOut(std::move(responder));
    }
    void getUserProfile(std::shared_ptr<server::IResponder> responder, const std::string&, double) override {
        timeOut(std::move(responder));
    }
    void getUserStatistics(std::shared_ptr<server::IResponder> responder, double) override {
        timeOut(std::move(responder));
    }
    void getUsersAvatarList(std::shared_ptr<server::IResponder> responder, const std::string&,
                            double) override {
        timeOut(std::move(responder));
    }
    void unlockUserSocial(std::shared_ptr<server::IResponder> responder, const std::string&,
                          double) override {
        timeOut(std::move(responder));
    }
    void getUsersOnlineList(std::shared_ptr<server::IResponder> responder, const std::string&,
                            double) override {
        timeOut(std::move(responder));
    }

private:
    // The same name is logged for every request, so the log shows that the service was asked and
    // when, but not which method was called.
    void said() { logger_->info("double: {0}", std::string("IUserInfoService")); }
    void timeOut(std::shared_ptr<server::IResponder> responder) {
        said();
        // The handler is posted straight away, whatever numeric argument the request carried. The
        // task captures the responder and not this, so it does not depend on the double still
        // existing.
        runtime_->post([responder] { responder->timeOutHandler(); });
    }

    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr logger_;
};

// Replaces whatever is mapped under the name, so a caller that wants to keep an existing mapping
// must check first. The factory keeps the bare pointer, not a copy of the text, so name must
// outlive the mapping. Each call of the factory builds a new command.
inline void mapInert(inject::Injector& injector, const char* name, bool async = true) {
    injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
        [name, async](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
            if (async) {
                return std::make_unique<InertStep>(i, name);
            }
            return std::make_unique<InertCommand>(i, name);
        }));
}

// The steps the server's wiring maps, where the configurations mapped nothing under the
// name; the VIP configuration always, as its real step needs the server's VIP service.
inline void mapInertSteps(inject::Injector& injector) {
    std::vector<const char*> names(std::begin(SESSION_STEPS), std::end(SESSION_STEPS));
    for (const char* name : {step::CHECK_APP_VERSION,
                             step::PREPARE_RESOURCES,
                             step::GET_TABLE_BLINDS,
                             GetApplicationConfigCommand::GET_GIFTS_CONFIG,
                             GetApplicationConfigCommand::GET_COLLECTIONS_CONFIG,
                             GetApplicationConfigCommand::GET_ACHIEVEMENTS_CONFIG,
                             GetApplicationConfigCommand::GET_LEVELS_CONFIG,
                             GetApplicationConfigCommand::GET_RESPECTS_CONFIG,
                             GetApplicationConfigCommand::INIT_WHEEL_OF_FORTUNE,
                             step::GET_MY_USER_INFO,
                             step::CLEAR_POPUPS,
                             step::INIT_USER,
                             step::RESTORE_GAME,
                             step::VALIDATE_REGISTER_SNG,
                             InitUserCommand::GET_CHAT_USER,
                             InitUserCommand::GET_USER_BLACK_LIST,
                             InitUserCommand::INIT_BONUSES,
                             step::PREPARE_FRIENDS,
                             step::GET_BAN_REASONS,
                             step::GET_PRIVATE_CHAT_USERS}) {
        names.push_back(name);
    }
    for (const char* name : names) {
        // Checked at each turn, so a name that stands in the list twice is mapped once: the second
        // time it is found and skipped.
        if (!injector.hasMapping<inject::CommandFactory>(name)) {
            mapInert(injector, name);
        }
    }
    for (const char* name : {step::SERVER_DISCONNECT, step::DISPOSE_USER_APPLICATION}) {
        if (!injector.hasMapping<inject::CommandFactory>(name)) {
            // With async false these two get an InertCommand, which is finished as soon as it is
            // executed. A name already mapped by the loop above would keep its asynchronous step.
            mapInert(injector, name, false);
        }
    }
    // No check here: this replaces any mapping made before.
    mapInert(injector, step::GET_VIP_CONFIG);
}

// A run without a server: the inert steps and the user requests' double.
inline void mapNoServer(inject::Injector& injector) {
    mapInertSteps(injector);
    if (!injector.hasMapping<server::IUserInfoService>()) {
        injector.map<server::IUserInfoService>().toSingleton<NoServerUserInfo>();
    }
}

// The options of a run without a server, over the given properties.
inline ApplicationContext::Options noServerOptions(PropertiesSource properties) {
    ApplicationContext::Options options{std::move(properties)};
    // Only stored here; nothing is mapped until the function is called with an injector.
    options.server = mapNoServer;
    return options;
}

}  // namespace qx::app::testing
