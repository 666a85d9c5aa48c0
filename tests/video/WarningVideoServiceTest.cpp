/*
 * Checks that three different pushes, two from the user provider and one from the media provider,
 * each lead to one warning prompt, however often the service was started. Losing a connection
 * drops the listeners, so start() has to add them again, yet must add none twice while they are
 * still there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "support/RecordingPrompts.h"
#include "video/service/WarningVideoService.h"

namespace qx::video {
namespace {

// The two headers name the provider and the message key; the body is given separately to
// onMessage().
server::MessageProperties pushOf(const char* provider, int key) {
    server::MessageProperties p;
    p.headers.addHeader("providerName", provider);
    p.headers.addHeader("method_name", key);
    return p;
}

TEST(WarningVideoService, EachWarningPromptsOnceAfterReconnects) {
    runtime::ManualRuntime runtime;
    server::testing::FakeProviderClient client;
    server::MediaProvider media(runtime);
    server::PokerUserProvider users(runtime);
    client.attach(media);
    client.attach(users);
    auto prompts = std::make_shared<qx::testing::RecordingPrompts>();
    WarningVideoService service(media, users, prompts, std::make_shared<qx::testing::KeyTexts>());
    service.start();
    service.start();  // started again on the same connection
    // Two rounds, so that a listener wrongly kept from an earlier connection would show up as a
    // second prompt.
    for (int reconnect = 0; reconnect < 2; ++reconnect) {
        media.disconnect();  // a lost connection drops the providers' listeners
        users.disconnect();
        service.start();
    }
    // The prompts are expected in the order of the pushes. An empty body warns just as an empty
    // object does.
    users.onMessage(pushOf("PokerUserProvider", 36), "{}", std::nullopt);
    users.onMessage(pushOf("PokerUserProvider", 42), "", std::nullopt);
    media.onMessage(pushOf("MediaProvider", 5), "{}", std::nullopt);
    EXPECT_EQ(prompts->shown,
              (std::vector<std::string>{"prompt.videoBan.warningBannedForVideoBoard3 prompt_iconWarning",
                                        "prompt.videoBan.warningNoFaceForVideoBoard prompt_iconWarning",
                                        "prompt.videoBan.waitingLeaveGame prompt_iconWarning"}));
}

}  // namespace
}  // namespace qx::video
