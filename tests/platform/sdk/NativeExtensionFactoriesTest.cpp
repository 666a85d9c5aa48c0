/*
 * Checks two factories that make extension contexts by id: one for the desktop device, which
 * passes its contexts' notices on, and a scripted one, which answers from a table and records the
 * calls. In both, what has to last belongs to the factory: listeners and records outlive a context
 * that ends with its scope.
 */
#include <gtest/gtest.h>

#include "platform/sdk/NativeExtensionFactories.h"

namespace qx::sdk {
namespace {

TEST(DesktopNativeExtensionFactory, MakesOnlyTheDeviceExtensionAndForwardsItsNotices) {
    RecordingUrlOpener urls;
    DesktopNativeExtensionFactory factory("com.maker.device", DesktopDeviceFacts{}, urls);
    EXPECT_EQ(factory.createContext("com.other", ""), nullptr);

    std::vector<std::string> lines;
    factory.nativeLog().connect([&](const std::string& line) { lines.push_back(line); });
    factory.toastRequested().connect([&](const std::string& text, std::int64_t) { lines.push_back(text); });
    {
        auto context = factory.createContext("com.maker.device", "");
        ASSERT_NE(context, nullptr);
        context->call("callLog", {std::string("first")});
        context->call("showToast", {std::string("toast"), std::int64_t{1}});
    }
    // The listeners were connected once, before any context existed, and have to hear this second
    // context as well.
    auto next = factory.createContext("com.maker.device", "");
    next->call("callLog", {std::string("second")});
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "toast", "second"}));
}

TEST(ScriptedNativeExtension, KeepsItsRecordBeyondItsLife) {
    ScriptedNativeExtensionFactory factory("id");
    factory.answers = {{"answer", std::int64_t{42}}};
    {
        auto context = factory.createContext("id", "type");
        EXPECT_EQ(context->call("answer", {}), NativeValue(std::int64_t{42}));
        EXPECT_EQ(context->call("unknown", {}), NativeValue());
        context->dispose();
        EXPECT_THROW(context->call("answer", {}), std::logic_error);
    }
    ASSERT_EQ(factory.made.size(), 1u);
    // The two are "answer" and "unknown", which has no entry but is still recorded; the call
    // refused after dispose is not.
    EXPECT_EQ(factory.made[0]->calls.size(), 2u);
    EXPECT_TRUE(factory.made[0]->disposed);
    // The record outlives its context, so its pointer to it has to be null by now.
    EXPECT_EQ(factory.made[0]->live, nullptr);
    EXPECT_EQ(factory.contextTypes, std::vector<std::string>{"type"});
}

}  // namespace
}  // namespace qx::sdk
