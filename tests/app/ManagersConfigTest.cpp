/*
 * Checks which status manager, analytics tracker and error tracker ManagersConfig puts in the
 * injector for a given platform, and how the trackers start the Firebase kits. The first fixture
 * maps the platform pieces by hand, runs the configuration and then reads results from the
 * injector or from the recording kits. The pieces must be mapped before the configuration runs,
 * because the kits already hold calls when it returns. The later tests use the whole run's context
 * instead, and read what the logger and the memory tracker write by swapping the buffers of the
 * standard streams.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/ApplicationContext.h"
#include "app/wiring/Configs.h"
#include "base/ApplicationProperties.h"
#include "base/Config.h"
#include "core/memory/GCMemoryUtil.h"
#include "device/Analytics.h"
#include "device/IMobileStatusManager.h"
#include "platform/inject/Injector.h"
#include "platform/inject/TypeName.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/FirebaseKit.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NativeExtensionFactories.h"
#include "platform/sdk/NetworkInformation.h"
#include "resources/TempDir.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerClient.h"
#include "support/NoServerDoubles.h"

namespace qx::app {
namespace {

// The class of the object behind an interface, as "qx::device::DevAnalytics".
template <class T>
std::string classOf(const std::shared_ptr<T>& object) {
    // For a polymorphic T, typeid on the dereferenced object gives the class it was built as, not
    // the interface. The null check comes first because a null pointer must not be dereferenced;
    // "none" then shows up as a readable mismatch in the assertion.
    return object ? inject::typeName(typeid(*object)) : std::string("none");
}

// The managers' configuration on its own, over the platform pieces a run maps.
class ManagersConfigTest : public ::testing::Test {
protected:
    // The platform and the phone kits are separate arguments, so a test can also build the mixed
    // cases: a desktop with kits and a phone without them.
    void configure(runtime::Platform platform, bool phoneKits) {
        runtime.facts().platform = platform;
        injector.map<runtime::IRuntime>().toValue(runtime);
        injector.map<ApplicationProperties>().toValue(std::make_shared<ApplicationProperties>());
        injector.map<net::ITcpSocketFactory>().toValue(std::make_shared<net::FakeTcpSocketFactory>());
        injector.map<sdk::INetworkInformation>().toValue(network);
        injector.map<sdk::IUrlOpener>().toValue(urls);
        if (phoneKits) {
            injector.map<sdk::IFirebaseKit>().toValue(firebase);
            injector.map<sdk::IFirebaseAnalyticsKit>().toValue(analyticsKit);
            injector.map<sdk::ICrashlyticsKit>().toValue(crashlyticsKit);
            injector.map<sdk::INativeExtensionFactory>().toValue(
                std::make_shared<sdk::ScriptedNativeExtensionFactory>("com.korvel.extension"));
        }
        // The configuration object is a temporary that is gone at the end of this statement. Tests
        // ask the injector for instances afterwards, so the mappings have to work without it.
        ManagersConfig(injector).configure();
    }

    // Declared ahead of the injector that refers to it, so it is destroyed after the injector.
    runtime::ManualRuntime runtime;
    inject::Injector injector;
    // The doubles are held by their concrete types, so a test can read their recorded calls after
    // the injector has been given them as interfaces.
    std::shared_ptr<sdk::FakeNetworkInformation> network = std::make_shared<sdk::FakeNetworkInformation>();
    std::shared_ptr<sdk::RecordingUrlOpener> urls = std::make_shared<sdk::RecordingUrlOpener>();
    std::shared_ptr<sdk::RecordingFirebaseKit> firebase = std::make_shared<sdk::RecordingFirebaseKit>();
    std::shared_ptr<sdk::RecordingAnalyticsKit> analyticsKit = std::make_shared<sdk::RecordingAnalyticsKit>();
    std::shared_ptr<sdk::RecordingCrashlyticsKit> crashlyticsKit =
        std::make_shared<sdk::RecordingCrashlyticsKit>();
};

// One row of the platform table: the inputs for configure() and the class names expected behind
// the three interfaces, spelled as classOf() returns them, namespace included.
struct PlatformCase {
    const char* name;
    runtime::Platform platform;
    bool phoneKits;
    const char* status;
    const char* analytics;
    const char* errors;
};

// The base fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ManagersByPlatform : public ManagersConfigTest, public ::testing::WithParamInterface<PlatformCase> {};

// Resolves the three interfaces for one row, compares their classes by name, then resolves them
// again to compare identity.
TEST_P(ManagersByPlatform, EachFactoryGivesThePlatformsClass) {
    const PlatformCase& c = GetParam();
    configure(c.platform, c.phoneKits);
    const auto status = injector.getInstance<device::IMobileStatusManager>();
    const auto analytics = injector.getInstance<device::IAnalyticsTracker>();
    const auto errors = injector.getInstance<device::IErrorTracker>();
    EXPECT_EQ(classOf(status), c.status);
    EXPECT_EQ(classOf(analytics), c.analytics);
    EXPECT_EQ(classOf(errors), c.errors);
    // One object of each for the run.
    EXPECT_EQ(injector.getInstance<device::IMobileStatusManager>(), status);
    // Equality of shared pointers compares addresses, so a mapping that built a new tracker for
    // each request would fail here even though its class is right.
    EXPECT_EQ(injector.getInstance<device::IAnalyticsTracker>(), analytics);
    EXPECT_EQ(injector.getInstance<device::IErrorTracker>(), errors);
}

// The last argument names each test after its row, as in
// Platforms/ManagersByPlatform.EachFactoryGivesThePlatformsClass/DesktopWithKits. GoogleTest needs
// these names to be unique and free of spaces and punctuation, so a new row needs its own plain
// name.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ManagersByPlatform,
    ::testing::Values(PlatformCase{"Desktop", runtime::Platform::Desktop, false,
                                   "qx::device::DevMobileStatusManager", "qx::device::DevAnalytics",
                                   "qx::device::NullErrorTracker"},
                      // The phone kits mapped on a desktop change nothing.
                      PlatformCase{"DesktopWithKits", runtime::Platform::Desktop, true,
                                   "qx::device::DevMobileStatusManager", "qx::device::DevAnalytics",
                                   "qx::device::NullErrorTracker"},
                      PlatformCase{"Android", runtime::Platform::Android, true,
                                   "qx::device::AndroidMobileStatusManager", "qx::device::FirebaseAnalytics",
                                   "qx::device::FirebaseCrashlyticsTracker"},
                      PlatformCase{"IOS", runtime::Platform::IOS, true, "qx::device::IosMobileStatusManager",
                                   "qx::device::FirebaseAnalytics", "qx::device::FirebaseCrashlyticsTracker"},
                      // A phone whose run maps no Firebase kits reports nowhere rather than failing.
                      PlatformCase{"AndroidWithoutKits", runtime::Platform::Android, false,
                                   "qx::device::AndroidMobileStatusManager", "qx::device::DevAnalytics",
                                   "qx::device::NullErrorTracker"}),
    [](const ::testing::TestParamInfo<PlatformCase>& row) { return std::string(row.param.name); });

// No instance is requested before the calls are checked, so they come from configure() itself and
// not from a later getInstance.
TEST_F(ManagersConfigTest, OnAPhoneTheTrackersStartTheFirebaseServicesOnceAndCollectionFollowsTheBuild) {
    configure(runtime::Platform::IOS, true);
    // The whole vector is compared, order included. Both trackers rest on Firebase, so if each
    // started it the list would hold four entries instead of two.
    EXPECT_EQ(firebase->calls, (std::vector<std::string>{"startNativeCore", "initializeApp"}));
    EXPECT_EQ(analyticsKit->calls, (std::vector<std::string>{"setAnalyticsCollectionEnabled true"}));
    EXPECT_EQ(crashlyticsKit->calls, (std::vector<std::string>{"start", "setDebugMode false",
                                                               "setCrashlyticsCollectionEnabled true"}));
    EXPECT_TRUE(injector.hasMapping<device::FirebaseCore>()) << "the push set-up waits for the same start";
}

// Maps only the runtime and skips configure(), which would add the network information whose
// absence is the point here.
TEST_F(ManagersConfigTest, ARunWithoutThePlatformsNetworkInformationHasNoStatusManager) {
    runtime.facts().platform = runtime::Platform::Desktop;
    injector.map<runtime::IRuntime>().toValue(runtime);
    ManagersConfig(injector).configure();
    // tryGetInstance is used because the lack of a mapping is the expected result; it answers
    // null, where the other tests use getInstance for something that must exist.
    EXPECT_EQ(injector.tryGetInstance<device::IMobileStatusManager>(), nullptr);
    // The missing network information costs the run its status manager alone: the analytics
    // tracker is still mapped.
    EXPECT_EQ(classOf(injector.getInstance<device::IAnalyticsTracker>()), "qx::device::DevAnalytics");
}

// The run's context: its error lines reach the crash tracker, and it owns the memory tracker.
using ContextManagersTest = testing::NoServerClientTest;

// Takes what a stream receives while it lives.
class Capture {
public:
    // Members are initialised in declaration order, so text_ already exists when its buffer is
    // handed to the stream. The rdbuf call returns the previous buffer, which old_ keeps for the
    // destructor.
    explicit Capture(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(text_.rdbuf())) {}
    // The destructor body runs before text_ is destroyed, so the stream is never left pointing at
    // a dead buffer, even when an assertion leaves the test early.
    ~Capture() { stream_.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    std::ostream& stream_;
    std::ostringstream text_;
    // Must stay declared after text_: its initialiser uses text_, and a swapped order would read
    // an unconstructed stream.
    std::streambuf* old_;
};

TEST_F(ContextManagersTest, ErrorAndFatalLinesGoToTheCrashTrackerAndOthersDoNot) {
    auto logger = context->context().injector().getInstance<logging::ILogger>();
    // The tracker of this run writes to std::clog, so the capture has to be in place before the
    // first line is logged.
    Capture debugOutput(std::clog);
    logger->info("just so");
    logger->error("lost {0}", std::string("table"));
    logger->fatal("gone");
    const std::string text = debugOutput.text();
    // An info line must not appear at all, while the error line is looked for in its formatted
    // form, with "table" in place of {0}.
    EXPECT_EQ(text.find("just so"), std::string::npos);
    EXPECT_NE(text.find("[NullErrorTracker] log"), std::string::npos) << text;
    EXPECT_NE(text.find("lost table"), std::string::npos) << text;
    EXPECT_NE(text.find("gone"), std::string::npos) << text;
}

TEST_F(ContextManagersTest, TheMemoryTrackerOfTheRunWritesToTheConsolesErrorChannel) {
    auto& injector = context->context().injector();
    // Compares addresses: the tracker the injector gives out and the one the context owns are the
    // same object, so tracking through either reaches the same list.
    EXPECT_EQ(injector.getInstance<GCMemoryUtil>().get(), &context->memory());
    Capture errors(std::cerr);
    auto watched = std::make_shared<int>(7);
    context->memory().track(watched, "popup");
    // Drops the test's own reference, so the tracked int can be gone when the periodic check runs.
    // Advancing by exactly one period is enough to bring the "collect" line.
    watched.reset();
    runtime.advance(GCMemoryUtil::CHECK_PERIOD_MS);
    EXPECT_NE(errors.text().find("GCConsoleLogger: track: popup"), std::string::npos) << errors.text();
    EXPECT_NE(errors.text().find("GCConsoleLogger: collect: [popup]"), std::string::npos) << errors.text();
}

}  // namespace
}  // namespace qx::app
