/*
 * Takes the VK and Facebook kits through a sign-in attempt and records the signals they raise.
 * Listeners are connected before the calls, and the counters are read right after them with no
 * event loop run in between, so the signals have to be raised inside the calls themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/sdk/FacebookKit.h"
#include "platform/sdk/VKSignInKit.h"

namespace qx::sdk {
namespace {

// The desktop build's kits refuse at once and answer every call that expects an
// answer, so a sign-in that reaches them never waits.
TEST(DesktopSignInKits, RefuseAtOnceAndLeaveNoCallerWaiting) {
    DesktopVKSignInKit vk;
    EXPECT_THROW(vk.initialize("5123", true), std::runtime_error);
    std::vector<std::optional<std::string>> authorized;
    int updates = 0;
    vk.authorized.connect([&](const std::optional<std::string>& error) { authorized.push_back(error); });
    vk.accessTokenUpdated.connect([&] { ++updates; });
    vk.authorize({"friends"});
    vk.logout();
    // Two calls were made, yet there is one answer with an error here and one token update below.
    EXPECT_EQ(authorized,
              (std::vector<std::optional<std::string>>{std::string(DesktopVKSignInKit::NOT_AVAILABLE)}));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(vk.isLoggedIn());
    EXPECT_FALSE(vk.accessToken());

    DesktopFacebookKit fb;
    fb.initialize();
    EXPECT_FALSE(fb.isSupported());
    // The three outcomes that must not occur share one counter, so a single zero rules them all
    // out.
    int disabled = 0, other = 0;
    fb.sessionOpenDisabled.connect([&] { ++disabled; });
    fb.sessionOpened.connect([&] { ++other; });
    fb.sessionOpenCancelled.connect([&] { ++other; });
    fb.sessionOpenFailed.connect([&] { ++other; });
    fb.openSessionWithReadPermissions({"public_profile"}, true);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(fb.accessToken());
}

}  // namespace
}  // namespace qx::sdk
