#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"

namespace qx::server {
namespace {

using testing::FakeProviderClient;

// A delayed operation is held only by its delay timer once its provider is gone;
// the runtime that frees that timer must not be called back while it is being
// torn down, nor while it clears the timer.
TEST(OperationTeardown, DelayedOperationsHeldOnlyByTheirTimerLetTheRuntimeGo) {
    auto runtime = std::make_unique<runtime::ManualRuntime>();
    std::weak_ptr<IRequest> request;
    std::weak_ptr<IListener> listener;
    {
        FakeProviderClient client;
        GameProvider game{*runtime};
        client.attach(game);
        request = game.getCurrentGame(2).delay(5).execute();
        listener = game.getListener(7).delay(3).execute();
        EXPECT_TRUE(client.sent.empty()) << "both wait for their delay";
    }
    EXPECT_EQ(runtime->pendingTimers(), 2u);
    EXPECT_FALSE(request.expired()) << "its timer holds the request";
    EXPECT_FALSE(listener.expired()) << "its timer holds the listener";
    runtime.reset();  // ASan reports a runtime touched during its own destruction
    EXPECT_TRUE(request.expired()) << "the runtime's end frees what only its timers held";
    EXPECT_TRUE(listener.expired());
}

TEST(OperationTeardown, AFailedDelayedRequestIsNotFreedUnderItsOwnFeet) {
    runtime::ManualRuntime runtime;
    FakeProviderClient client;
    int errors = 0;
    {
        GameProvider game{runtime};
        client.attach(game);
        game.getCurrentGame(2).delay(5).addErrorHandler([&](const OperationError&) { ++errors; }).execute();
    }
    runtime.advance(5000);  // the provider is gone: it fails as not connected, then goes
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(runtime.pendingTimers(), 0u);
    EXPECT_TRUE(client.sent.empty());
}

}  // namespace
}  // namespace qx::server
