/*
 * Builds a billing factory for each of three platforms and checks which manager it hands out,
 * using scripted store kits in place of real stores. The factory keeps one manager and returns it
 * on repeated calls until it is disposed, after which the next call makes a new one.
 */
#include <gtest/gtest.h>

#include "market/service/billing/BillingFactory.h"
#include "market/service/billing/IosBillingManager.h"
#include "market/service/billing/MockBillingManager.h"
#include "market/service/billing/PlayMarketBillingManager.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::market::test {
namespace {

TEST(BillingFactory, OneManagerByPlatformUntilDisposed) {
    runtime::ManualRuntime runtime;
    // The runtime lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // runtime is declared first and so outlives the factory.
    auto shared = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
    const std::vector<runtime::Platform> platforms = {runtime::Platform::Desktop, runtime::Platform::Android,
                                                      runtime::Platform::IOS};
    for (runtime::Platform platform : platforms) {
        BillingFactory::Services s;
        s.runtime = shared;
        s.platform = platform;
        s.playKit = std::make_shared<sdk::ScriptedPlayBillingKit>();
        s.appStoreKit = std::make_shared<sdk::ScriptedAppStoreKit>();
        s.storePublicKey = "KEY";
        BillingFactory factory(s);
        auto manager = factory.getManager();
        EXPECT_EQ(manager, factory.getManager());
        // Android must give the Play manager and iOS the App Store one; the desktop falls to the
        // last branch, the mock.
        const bool right =
            platform == runtime::Platform::Android ? !!dynamic_cast<PlayMarketBillingManager*>(manager.get())
            : platform == runtime::Platform::IOS   ? !!dynamic_cast<IosBillingManager*>(manager.get())
                                                   : !!dynamic_cast<MockBillingManager*>(manager.get());
        EXPECT_TRUE(right) << static_cast<int>(platform);
        factory.dispose();
        // The old manager is still held here, so its address cannot be reused and the comparison
        // really proves a new object.
        EXPECT_NE(manager, factory.getManager());
    }
}

}  // namespace
}  // namespace qx::market::test
