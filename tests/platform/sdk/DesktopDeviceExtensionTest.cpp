/*
 * Checks a device extension that answers named native calls on the desktop, and the listing of the
 * machine's network interfaces. The extension is built from a facts struct and a recording URL
 * opener; a call returns a value or has an effect that shows in a signal or in the opener's
 * record. Listeners are connected before the calls so that their notices are caught. The network
 * test moves a ManualRuntime by hand, so it needs no real waiting.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/DesktopDeviceExtension.h"
#include "platform/sdk/NetworkInformation.h"

namespace qx::sdk {
namespace {

TEST(DesktopDeviceExtension, AnswersTheNineCallsFromItsFacts) {
    RecordingUrlOpener urls;
    DesktopDeviceFacts facts;
    facts.androidId = "a1b2";
    facts.serialNumber = "SN-1";
    facts.apiLevel = 27;
    DesktopDeviceExtension extension(facts, urls);
    std::vector<std::string> toasts, logs;
    // Text and number are joined so that one comparison checks both: ("Log saved", 1) becomes "Log
    // saved/1".
    extension.toastRequested().connect(
        [&](const std::string& t, std::int64_t d) { toasts.push_back(t + "/" + std::to_string(d)); });
    extension.nativeLog().connect([&](const std::string& line) { logs.push_back(line); });

    // std::monostate stands for a call that gives no value; what the last three calls did is
    // checked after the loop.
    const struct {
        const char* name;
        std::vector<NativeValue> arguments;
        NativeValue expected;
    } cases[] = {
        {"getAndroidID", {}, std::string("a1b2")},
        {"getAccountIdentity", {}, std::monostate{}},
        {"getDeviceImei", {}, std::monostate{}},
        {"isMusicActive", {}, false},
        {"getSerialNumber", {}, std::string("SN-1")},
        {"getVersionCode", {}, std::int64_t{27}},
        {"callLog", {std::string("native line")}, std::monostate{}},
        {"showToast", {std::string("Log saved"), std::int64_t{1}}, std::monostate{}},
        {"openMarket", {std::string("market://details?id=x")}, std::monostate{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extension.call(c.name, c.arguments), c.expected);
    }
    EXPECT_EQ(toasts, std::vector<std::string>{"Log saved/1"});
    EXPECT_EQ(logs, std::vector<std::string>{"native line"});
    EXPECT_EQ(urls.opened, std::vector<std::string>{"market://details?id=x"});
    EXPECT_THROW(extension.call("formatDisk", {}), std::invalid_argument);
    // After dispose, a name that answered in the loop throws.
    extension.dispose();
    EXPECT_THROW(extension.call("getAndroidID", {}), std::logic_error);
}

TEST(QtNetworkInformation, ListsTheMachinesInterfacesWithTheLoopbackMarked) {
    // QCoreApplication keeps using argc and argv while it lives, so both are declared before it
    // and outlive it.
    int argc = 1;
    char name[] = "sdk_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    runtime::ManualRuntime rt;
    QtNetworkInformation info(rt, 100);
    const auto interfaces = info.interfaces();
    const auto lo =
        std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->active);

    int changes = 0;
    info.networkChange().connect([&] { ++changes; });
    info.startWatching();
    rt.advance(500);
    EXPECT_EQ(changes, 0) << "nothing changed";
    // A timer left over from watching would still be counted below.
    info.stopWatching();
    EXPECT_EQ(rt.pendingTimers(), 0u);
}

}  // namespace
}  // namespace qx::sdk
