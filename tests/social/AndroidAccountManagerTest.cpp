#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "device/KorvelExtension.h"
#include "device/KorvelExtensionContext.h"
#include "platform/sdk/NativeExtensionFactories.h"
#include "social/accounts/AndroidAccountManager.h"
#include "social/network/Md5.h"

namespace qx::social {
namespace {

using NativeValue = sdk::NativeValue;

struct DeviceCase {
    const char* name;
    std::int64_t apiLevel;
    NativeValue imei;
    NativeValue androidId;
    std::optional<std::string> source;  // what is digested; none: no device id
};

TEST(AndroidAccountManagerTest, DeviceIdIsTheDigestOfTheImeiBelowLevel23ElseOfTheAndroidId) {
    for (const DeviceCase& c : {
             DeviceCase{"imei at 22", 22, std::string("356938035643809"), std::string("a1b2"),
                        "356938035643809"},
             DeviceCase{"imei ignored at 23", 23, std::string("356938035643809"), std::string("a1b2"),
                        "a1b2"},
             DeviceCase{"no imei at 22", 22, std::monostate{}, std::string("a1b2"), "a1b2"},
             DeviceCase{"nothing at all", 22, std::monostate{}, std::monostate{}, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        sdk::ScriptedNativeExtensionFactory natives(device::KorvelExtensionContext::extensionId);
        testing::SocialHarness h;  // after the natives: its provider refers to them
        natives.answers = {{"getVersionCode", c.apiLevel},
                           {"getDeviceImei", c.imei},
                           {"getAndroidID", c.androidId},
                           {"getAccountIdentity", std::string("ann.smith@example.org")}};
        h.injector.map<device::KorvelExtensionProvider>().toValue(
            std::make_shared<device::KorvelExtensionProvider>(natives));
        auto accounts = h.injector.instantiate<AndroidAccountManager>();
        EXPECT_EQ(accounts->getDeviceId(),
                  c.source ? std::optional<std::string>(md5Hex(*c.source)) : std::nullopt);
        EXPECT_EQ(accounts->getUserName(), std::optional<std::string>("ann.smith"));
    }
}

}  // namespace
}  // namespace qx::social
