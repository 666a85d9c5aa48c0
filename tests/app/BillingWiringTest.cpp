// The store manager as the shell's market wiring maps it, by platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StartupFixture.h"
#include "app/wiring/MarketWiring.h"
#include "market/service/billing/IInAppBillingManager.h"
#include "platform/inject/TypeName.h"
#include "platform/sdk/IAppStoreKit.h"
#include "platform/sdk/IPlayBillingKit.h"

namespace qx::app {
namespace {

// Runs the market wiring alone, without the rest of the start up. A test calls wire() once, then
// takes the manager from the injector and watches the scripted kits for the calls it makes.
class BillingWiringTest : public ::testing::Test {
protected:
    // kits: the run maps the phone stores' kits; key: the store key setting, if any.
    void wire(runtime::Platform platform, bool kits, const char* key) {
        // The platform is set before the wiring runs, since the choice of store depends on it.
        runtime.facts().platform = platform;
        context.install(extension);
        auto& injector = context.injector();
        mapLoggerProvider(injector, log);
        // A null key leaves the setting out, while an empty string writes a line with no value.
        // The tests treat these as two separate cases.
        if (key) {
            properties->prepareConfigs(std::string(STORE_PUBLIC_KEY) + " = " + key + "\n");
        }
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<storage::ISecureStore>().toValue(std::make_shared<storage::MemorySecureStore>());
        // With kits false the injector has no mapping for either kit, and the wiring must still
        // give a phone its own manager.
        if (kits) {
            injector.map<sdk::IPlayBillingKit>().toValue(play);
            injector.map<sdk::IAppStoreKit>().toValue(appStore);
        }
        mapMarketWiring(injector);
    }
    std::shared_ptr<market::IInAppBillingManager> manager() {
        return context.injector().getInstance<market::IInAppBillingManager>();
    }
    // The outcome of the store's set-up: "ok" or the error's text.
    std::string initOutcome() {
        auto init = manager()->init();
        // Set-up may finish later, so time moves in steps of 10 ms, at most 300 of them, which is
        // 3 seconds. The loop stops as soon as the outcome is known; one that never comes is
        // reported as "pending" instead of hanging the test.
        for (int i = 0; i < 300 && init.isPending(); ++i) {
            runtime.advance(10);
        }
        if (init.isResolved()) {
            return "ok";
        }
        if (init.isPending()) {
            return "pending";
        }
        try {
            // The error is held as an exception pointer, and its text can be read only by throwing
            // it again.
            std::rethrow_exception(init.error());
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    // The context is built on the runtime and the dispatcher, so both have to be declared before
    // it.
    inject::Context context{runtime, dispatcher};
    QXEventDispatcherExtension extension{dispatcher};
    testing::SharedLog log;
    std::shared_ptr<ApplicationProperties> properties = std::make_shared<ApplicationProperties>();
    std::shared_ptr<sdk::ScriptedPlayBillingKit> play = std::make_shared<sdk::ScriptedPlayBillingKit>();
    std::shared_ptr<sdk::ScriptedAppStoreKit> appStore = std::make_shared<sdk::ScriptedAppStoreKit>();
};

struct PlatformCase {
    const char* name;
    runtime::Platform platform;
    bool kits;
    const char* manager;
};

class BillingByPlatform : public BillingWiringTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(BillingByPlatform, EachPlatformGetsItsStoreOnceForTheRun) {
    const PlatformCase& c = GetParam();
    wire(c.platform, c.kits, "MIIBIjANBgkq");
    const auto first = manager();
    // typeid on the dereferenced pointer gives the class of the object behind the interface, which
    // is compared by its full name.
    EXPECT_EQ(inject::typeName(typeid(*first)), c.manager);
    EXPECT_EQ(manager(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, BillingByPlatform,
    ::testing::Values(
        PlatformCase{"Desktop", runtime::Platform::Desktop, true, "qx::market::MockBillingManager"},
        PlatformCase{"Android", runtime::Platform::Android, true, "qx::market::PlayMarketBillingManager"},
        PlatformCase{"AndroidWithoutAKit", runtime::Platform::Android, false,
                     "qx::market::PlayMarketBillingManager"},
        PlatformCase{"IOS", runtime::Platform::IOS, true, "qx::market::IosBillingManager"},
        PlatformCase{"IOSWithoutAKit", runtime::Platform::IOS, false, "qx::market::IosBillingManager"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BillingWiringTest, TheAndroidStoreIsSetUpWithTheKeyOfTheSetting) {
    wire(runtime::Platform::Android, true, "MIIBIjANBgkq");
    play->emit({});  // an event of no kind changes nothing
    // Set-up is asked of the kit inside this call, but the outcome waits for the kit's event,
    // which the test sends by hand below.
    auto init = manager()->init();
    ASSERT_FALSE(play->calls.empty());
    EXPECT_EQ(play->calls.back(), "setup MIIBIjANBgkq");
    sdk::PlayBillingEvent ready;
    ready.type = sdk::PlayBillingEvent::SETUP_SUCCESS;
    play->emit(ready);
    // Advancing by zero runs what is already due, so the outcome can settle without time passing.
    runtime.advance(0);
    EXPECT_TRUE(init.isResolved());
    EXPECT_TRUE(manager()->hasMarketAccess());
}

class BillingWithoutAKey : public BillingWiringTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BillingWithoutAKey, RefusesTheAndroidStoreAndNeverSetsItUp) {
    wire(runtime::Platform::Android, true, GetParam());
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(initOutcome().rfind("GooglePlayLicenseKey is not valid: ", 0), 0u);
    // The key is refused before the kit is touched, so not even a set-up call is recorded.
    EXPECT_TRUE(play->calls.empty());
}

// No setting, an empty one.
INSTANTIATE_TEST_SUITE_P(Keys, BillingWithoutAKey, ::testing::Values(nullptr, ""));

TEST_F(BillingWiringTest, TheIosStoreAnswersThroughTheRunsKit) {
    wire(runtime::Platform::IOS, true, nullptr);
    appStore->supported = false;
    // Any outcome but "ok" passes here. The second attempt uses the same manager, so a failed
    // set-up must not block a later one.
    EXPECT_NE(initOutcome(), "ok");
    appStore->supported = true;
    EXPECT_EQ(initOutcome(), "ok");
}

TEST_F(BillingWiringTest, TheDesktopBuysFromTheMockStore) {
    wire(runtime::Platform::Desktop, true, "MIIBIjANBgkq");
    EXPECT_EQ(initOutcome(), "ok");
    EXPECT_EQ(manager()->currencyCode(), "DEV");
    // Both kits were mapped and the key was given, yet the desktop leaves them alone.
    EXPECT_TRUE(play->calls.empty());
    EXPECT_TRUE(appStore->calls.empty());
}

}  // namespace
}  // namespace qx::app
