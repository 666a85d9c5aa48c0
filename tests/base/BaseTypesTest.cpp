/*
 * Checks how the base types work inside the injection context: one dispatcher behind two
 * interfaces, loggers handed out by class name, models initialised on injection, events that keep
 * their class when cloned, and start-up errors routed to commands. AppContextTest builds a new
 * context for each test and maps a factory whose loggers can be read back afterwards. Commands are
 * created by the framework, so they report through function-local statics that each test clears
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/ApplicationEvent.h"
#include "base/LoggerDependencyProvider.h"
#include "base/Model.h"
#include "base/QXEventDispatcherExtension.h"
#include "base/StartupErrors.h"
#include "base/TransitionEvent.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/Context.h"
#include "platform/inject/ErrorHookMap.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Gives the same logger for the same source and keeps it in a public map, where a test can read
// what a class has logged. The using line is needed because the override would otherwise hide the
// base's other getLogger overloads.
class RecordingLoggerFactory : public logging::ILoggerFactory {
public:
    using logging::ILoggerFactory::getLogger;
    logging::LoggerPtr getLogger(std::string_view source) override {
        // operator[] inserts an empty pointer for a new source, which the check below then fills.
        auto& logger = loggers[std::string(source)];
        if (!logger) {
            logger = std::make_shared<logging::CapturingLogger>();
        }
        return logger;
    }
    std::map<std::string, std::shared_ptr<logging::CapturingLogger>> loggers;
};

// The context as the application builds it: one dispatcher for both contracts.
class AppContextTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, before this body runs. runtime and
    // dispatcher must therefore stay above context, which is constructed from them, and extension
    // and loggers are ready when they are used here.
    AppContextTest() {
        context.install(extension);
        mapLoggerProvider(context.injector(), loggers);
    }
    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    inject::Context context{runtime, dispatcher};
    QXEventDispatcherExtension extension{dispatcher};
    RecordingLoggerFactory loggers;
};

class TableModel : public Model {
public:
    using Model::Model;
    void initialize() override {
        ++initialized;
        logger().info("initialize");
        // Listens on the shared dispatcher, not on the model's own listeners; the test below
        // relies on the difference.
        eventDispatcher().addEventListener("ping", [this](events::Event&) { ++pings; });
    }
    int initialized = 0;
    int pings = 0;
};

TEST_F(AppContextTest, ModelIsInjectedOnceWithTheLoggerOfItsClassAndHasItsOwnListeners) {
    context.injector().map<TableModel>().toEagerSingleton();
    auto model = context.injector().getInstance<TableModel>();
    model->onInjected();  // a second hook call does not initialise again
    EXPECT_EQ(model->initialized, 1);
    // The count comes first because operator[] on an absent name would insert a null pointer, and
    // the next line dereferences it.
    ASSERT_EQ(loggers.loggers.count("TableModel"), 1u);
    EXPECT_TRUE(loggers.loggers["TableModel"]->contains(logging::LogLevel::Info, "initialize"));

    // The same event type is watched on the model and on the bus: dispatched by the model, it must
    // reach the first listener only. The "ping" afterwards goes through the bus and must reach the
    // model.
    int onModel = 0;
    model->addEventListener("changed", [&](events::Event&) { ++onModel; });
    int onBus = 0;
    dispatcher.addEventListener("changed", [&](events::Event&) { ++onBus; });
    model->dispatchEventWith("changed");
    EXPECT_EQ(onModel, 1);
    EXPECT_EQ(onBus, 0);
    dispatcher.dispatchEventWith("ping");
    EXPECT_EQ(model->pings, 1);
}

TEST_F(AppContextTest, OneDispatcherServesBothContractsAndTheCommandMap) {
    // Compares addresses, so a second dispatcher instance would fail. The cast below picks the
    // base part, whose address may differ from that of the whole object.
    EXPECT_EQ(context.injector().getInstance<IQXEventDispatcher>().get(), &dispatcher);
    EXPECT_EQ(context.injector().getInstance<events::IEventDispatcher>().get(),
              static_cast<events::IEventDispatcher*>(&dispatcher));

    // Reads the event while being constructed, so the event must already be available from the
    // injector then. dataAs is dereferenced unchecked: the event has to carry a std::string. A
    // local class cannot have static data members, hence the static inside log().
    struct Started : inject::ICommand {
        explicit Started(inject::Injector& injector)
            : data(*injector.getInstance<ApplicationEvent>()->dataAs<std::string>()) {}
        void execute() override { log().push_back(data); }
        static std::vector<std::string>& log() {
            static std::vector<std::string> lines;
            return lines;
        }
        std::string data;
    };
    Started::log().clear();
    context.commandMap().map<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION).toCommand<Started>();
    // Same type string, but the plain event class; the mapping asks for ApplicationEvent, so only
    // "typed" may be logged.
    dispatcher.dispatchEventWith(ApplicationEvent::INIT_APPLICATION,
                                 std::string("plain"));  // a QXEvent: not taken
    dispatcher.dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION,
                                                        std::string("typed"));
    EXPECT_THAT(Started::log(), ElementsAre("typed"));
}

TEST(ApplicationEvent, CopyKeepsClassTypeDataAndFlagsAndTextIsHeadedMainEvent) {
    const ApplicationEvent empty(ApplicationEvent::LEAVE_GAME);
    EXPECT_FALSE(empty.data().hasValue());
    // The two flags differ, so a copy that swapped them would be noticed.
    const ApplicationEvent event(ApplicationEvent::LOAD_PROGRESS, 0.5, false, true);
    auto copy = event.clone();
    // Must hold before the static_cast below, which checks nothing itself.
    ASSERT_TRUE(events::isExactly<ApplicationEvent>(*copy));
    auto& typed = static_cast<ApplicationEvent&>(*copy);
    EXPECT_EQ(typed.type(), "load_progress");
    ASSERT_NE(typed.dataAs<double>(), nullptr);
    EXPECT_EQ(*typed.dataAs<double>(), 0.5);
    EXPECT_FALSE(typed.bubbles());
    EXPECT_TRUE(typed.cancelable());
    EXPECT_THAT(event.toString(), StartsWith("[MainEvent data="));

    // A class that merely inherited clone would come back as its parent type.
    const TransitionEvent show(TransitionEvent::SHOW_TRANSITION);
    EXPECT_TRUE(events::isExactly<TransitionEvent>(*show.clone()));
}

// The start-up's error routing: class and id choose the hook.
TEST_F(AppContextTest, StartupErrorsChooseTheirHookByClassAndId) {
    struct Hook : inject::ICommand {
        void execute() override { ++count(); }
        static int& count() {
            static int n = 0;
            return n;
        }
    };
    Hook::count() = 0;
    inject::ErrorHookMap hooks;
    hooks.map<ServerError, Hook>(ServerError::VERSION_OUTDATED)
        .map<AssetsError, Hook>(AssetsError::ASSETS_LOAD_ERROR);
    auto& commands = context.directCommandMap();
    EXPECT_TRUE(hooks.run(std::make_exception_ptr(ServerError(ServerError::VERSION_OUTDATED)), commands));
    EXPECT_TRUE(hooks.run(std::make_exception_ptr(AssetsError(AssetsError::ASSETS_LOAD_ERROR)), commands));
    // SocialError has no mapping at all, while the DataError after it carries a mapped id under
    // the wrong class. Both must return false and run nothing, which leaves the count at 2.
    EXPECT_FALSE(hooks.run(std::make_exception_ptr(SocialError(SocialError::USER_AUTH)), commands));
    EXPECT_FALSE(hooks.run(std::make_exception_ptr(DataError(ServerError::VERSION_OUTDATED)), commands));
    EXPECT_EQ(Hook::count(), 2);
}

}  // namespace
}  // namespace qx
