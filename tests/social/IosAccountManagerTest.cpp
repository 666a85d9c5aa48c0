/*
 * Checks the account manager that reads a device's identifier and name on iOS, and the guest
 * sign-in that depends on both. The tests set the scripted device first, then ask a manager
 * directly and sign in as GUEST through the service. The identifier becomes the guest's social id
 * and the name becomes the nickname, so a failure to read the identifier has to end in an
 * authorization error.
 */
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "platform/sdk/IosDeviceIdentity.h"
#include "social/accounts/IosAccountManager.h"
#include "social/model/SocialEvent.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using Events = std::vector<std::string>;

class IosAccountManagerTest : public ::testing::Test {
protected:
    // The harness already maps an account manager, so this one has to replace it by remap. Without
    // that the guest would not use the scripted device.
    IosAccountManagerTest() {
        h.runtime.facts().platform = runtime::Platform::IOS;
        h.injector.map<sdk::IIosDeviceIdentity>().toValue(device);
        h.injector.remap<IAccountManager>().toSingleton<IosAccountManager>();
    }
    testing::SocialHarness h;
    std::shared_ptr<sdk::ScriptedIosDeviceIdentity> device =
        std::make_shared<sdk::ScriptedIosDeviceIdentity>();
};

TEST_F(IosAccountManagerTest, TheIdentifierAsItIsAndTheDevicesNameWithoutItsFirstIPhone) {
    struct Case {
        std::optional<std::string> deviceName;
        std::optional<std::string> userName;
        std::string nickName;  // after the nickname rule
    };
    device->deviceUID = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    // Only the first "iPhone" goes and the spaces stay, so "iPhone of iPhone fans" gives " of
    // iPhone fans". The nickname rule then drops the spaces, which leaves "ofiPhonefans".
    for (const Case& c : {
             Case{"Anna's iPhone", "Anna's ", "Anna's"},
             Case{"iPhone of iPhone fans", " of iPhone fans", "ofiPhonefans"},
             Case{"Workstation", "Workstation", "Workstation"},
             Case{"My iPhone", "My ", ""},  // too short: a "Gamer" name
             Case{std::nullopt, std::nullopt, ""},
         }) {
        SCOPED_TRACE(c.deviceName.value_or("no name"));
        // Clears the name of the case before, which would otherwise still be there in the case
        // without a name.
        device->properties.clear();
        if (c.deviceName) {
            device->properties["name"] = *c.deviceName;
        }
        auto accounts = h.injector.instantiate<IosAccountManager>();
        EXPECT_EQ(accounts->getDeviceId(), device->deviceUID);
        EXPECT_EQ(accounts->getUserName(), c.userName);

        // The guest signs in with them.
        h.service().auth("GUEST");
        // The service is shared by all the cases, so the device's name has to be read afresh at
        // each sign-in.
        h.service().getMyUserModel();
        ASSERT_TRUE(h.service().isAuthorized());
        EXPECT_EQ(h.service().authData().socialId, *device->deviceUID);
        const std::string nick = h.service().userSocialModel()->nickName;
        if (c.nickName.empty()) {
            // A match at position 0 means that the nickname starts with "Gamer"; the rest of it is
            // not fixed here.
            EXPECT_EQ(nick.rfind("Gamer", 0), 0u) << nick;
        } else {
            EXPECT_EQ(nick, c.nickName);
        }
        // Ends the guest's session so that the next case signs in anew.
        h.service().logout();
    }
}

TEST_F(IosAccountManagerTest, AnUnreadableIdentifierGivesNoIdAndTheGuestIsRefused) {
    // The name can be read but no identifier is set, which shows that the name does not stand in
    // for the id.
    device->properties["name"] = "Anna's iPhone";
    auto accounts = h.injector.instantiate<IosAccountManager>();
    EXPECT_EQ(accounts->getDeviceId(), std::nullopt);
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error,
                                "getUniqueDeviceUID, error: device identifier unavailable"));
    EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR});
    h.service().auth("GUEST");
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_ERROR});
}

TEST_F(IosAccountManagerTest, WithoutTheFacilityNoGuestCanBeMade) {
    // Taken away before the service is first asked for. Building the manager then throws, yet
    // auth() must turn this into an error event and not let the exception out.
    h.injector.unmap<sdk::IIosDeviceIdentity>();
    EXPECT_THROW((void)h.injector.instantiate<IosAccountManager>(), std::exception);
    EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR});
    h.service().auth("GUEST");
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_ERROR});
    EXPECT_FALSE(h.service().isAuthorized());
}

}  // namespace
}  // namespace qx::social
