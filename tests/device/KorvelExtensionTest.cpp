/*
 * Covers the wrapper around the native extension: its single living instance, the calls it passes
 * on and how it reads the answers. A provider makes the wrapper on first use from a factory, and
 * the scripted factory records each context it made together with the calls that context received.
 * Answers of an unexpected kind, or no extension at all, end in empty values instead of errors.
 * The desktop factory is tested with the same wrapper, and a separate test checks an embedded
 * picture.
 */
#include <gtest/gtest.h>

#include "core/errors/Error.h"
#include "device/A.h"
#include "device/Android.h"
#include "device/KorvelExtension.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NativeExtensionFactories.h"

namespace qx::device {
namespace {

using sdk::NativeValue;

class KorvelFixture : public ::testing::Test {
protected:
    // Index 0 is the first context made and 1 the one made after a dispose. at() throws when no
    // such context exists, so a test fails clearly.
    sdk::ScriptedNativeExtension::Record& native(std::size_t index = 0) { return *factory.made.at(index); }

    sdk::ScriptedNativeExtensionFactory factory{KorvelExtensionContext::extensionId};
    KorvelExtensionProvider provider{factory};
};

TEST_F(KorvelFixture, OneWrapperUntilDisposedThenANewOneWithANewContext) {
    KorvelExtension& first = provider.getInstance();
    EXPECT_EQ(&provider.getInstance(), &first);
    ASSERT_EQ(factory.made.size(), 1u);
    EXPECT_EQ(factory.contextTypes[0], "");
    try {
        // The constructor is open to callers, so the rule is enforced at run time: while the
        // provider has a living wrapper, making another one throws.
        KorvelExtension second(provider);
        ADD_FAILURE() << "a second wrapper was made";
    } catch (const SingletonError& error) {
        EXPECT_STREQ(error.what(), "Singleton. Use getInstance()");
    }

    first.dispose();
    EXPECT_TRUE(native(0).disposed);
    EXPECT_THROW(first.isMusicActive(), std::logic_error) << "calls after dispose are not allowed";
    KorvelExtension& next = provider.getInstance();
    EXPECT_NE(&next, &first);
    ASSERT_EQ(factory.made.size(), 2u);
    // The call has to land in the second context, which shows that the new wrapper does not use
    // the disposed one.
    next.callLog("again");
    EXPECT_EQ(native(1).calls.size(), 1u);
}

// Each operation passes its call name and arguments in order and reads the answer.
TEST_F(KorvelFixture, OperationsCarryTheirCallsAndReadAnswersOfTheWrongKindAsEmpty) {
    // Answers are looked up by call name. Three of them do not fit: a number for a text, the text
    // "true" for a flag, and nothing at all. They read as null, false and null.
    factory.answers = {{"getAndroidID", std::string("a1b2")},
                       {"getAccountIdentity", std::string("ann@example.org")},
                       {"getDeviceImei", std::int64_t{35}},  // not a text: null
                       {"isMusicActive", std::string("true")},
                       {"getSerialNumber", std::monostate{}}};
    KorvelExtension& extension = provider.getInstance();
    EXPECT_EQ(extension.getAndroidID(), "a1b2");
    EXPECT_EQ(extension.getAccountIdentity(), "ann@example.org");
    EXPECT_EQ(extension.getDeviceImei(), std::nullopt);
    EXPECT_FALSE(extension.isMusicActive());
    EXPECT_EQ(extension.getSerialNumber(), std::nullopt);
    extension.callLog("line");
    extension.openMarket("market://details?id=x");
    extension.showToast("Log saved", 1);

    // The order matters, as the recorded calls are compared by position. The toast's duration is
    // expected as a 64-bit integer, the kind in which the wrapper hands on its 1.
    const std::vector<std::pair<std::string, std::vector<NativeValue>>> expected = {
        {"getAndroidID", {}},
        {"getAccountIdentity", {}},
        {"getDeviceImei", {}},
        {"isMusicActive", {}},
        {"getSerialNumber", {}},
        {"callLog", {std::string("line")}},
        {"openMarket", {std::string("market://details?id=x")}},
        {"showToast", {std::string("Log saved"), std::int64_t{1}}},
    };
    // Stops the test when the counts differ, since the loop indexes both lists with the same i.
    ASSERT_EQ(native().calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(native().calls[i].name, expected[i].first);
        EXPECT_EQ(native().calls[i].arguments, expected[i].second);
    }
}

TEST_F(KorvelFixture, TheApiLevelIsAskedOnceAndAgainOnlyAfterMinusOne) {
    const struct {
        const char* name;
        NativeValue answer;
        std::int64_t level;
        // Tells a kept level from one asked for again. Level 23 is read twice with 1 call, and so
        // is the 0 that stands for an answer of the wrong kind. With -1 both reads go to the
        // extension, which makes 2.
        std::size_t callsAfterTwoReads;
    } cases[] = {
        {"a level", std::int64_t{23}, 23, 1},
        {"not a number reads 0", std::string("23"), 0, 1},
        {"-1 is asked again", std::int64_t{-1}, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A factory and provider for each case, so that no level is carried over and the call
        // count starts at zero.
        sdk::ScriptedNativeExtensionFactory natives(KorvelExtensionContext::extensionId);
        natives.answers = {{"getVersionCode", c.answer}};
        KorvelExtensionProvider extensions(natives);
        EXPECT_EQ(extensions.VERSION().SDK_INT(), c.level);
        EXPECT_EQ(extensions.VERSION().SDK_INT(), c.level);
        EXPECT_EQ(natives.made.at(0)->calls.size(), c.callsAfterTwoReads);
    }
    EXPECT_GE(23, Android::VERSION_CODES::M);
    EXPECT_EQ(Android::VERSION_CODES::KITKAT, 19);
    EXPECT_EQ(Android::VERSION_CODES::O_MR1, 27);
}

TEST_F(KorvelFixture, StatusNoticesReachNoListener) {
    KorvelExtension& extension = provider.getInstance();
    int heard = 0;
    extension.addEventListener("status", [&](events::Event&) { ++heard; });
    // Makes sure the context is there to raise the notice. Otherwise a count of zero would prove
    // nothing.
    ASSERT_NE(native().live, nullptr);
    native().live->raiseStatus({"SOME_CODE", "info"});
    // The notice is swallowed: it is neither sent on as an event nor, as the next line checks,
    // answered with a native call.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(native().calls.empty());
}

TEST(KorvelExtension, WithoutTheExtensionEveryAnswerIsEmpty) {
    // This factory knows a different extension id, so the wrapper is made but its context is not
    // present.
    sdk::ScriptedNativeExtensionFactory other("com.other.extension");
    KorvelExtensionProvider provider(other);
    KorvelExtension& extension = provider.getInstance();
    EXPECT_FALSE(extension.context()->isPresent());
    EXPECT_EQ(extension.getAndroidID(), std::nullopt);
    EXPECT_FALSE(extension.isMusicActive());
    // Zero, not -1, so code that compares against a minimum level takes the device for an old one.
    EXPECT_EQ(provider.VERSION().SDK_INT(), 0);
    EXPECT_NO_THROW(extension.showToast("x", 1));
}

TEST(KorvelExtension, OnTheDesktopStoreLinksGoToTheUrlOpenerAndToastsAreSignalled) {
    sdk::RecordingUrlOpener urls;
    sdk::DesktopDeviceFacts facts;
    facts.androidId = "desk-1";
    facts.apiLevel = 27;
    sdk::DesktopNativeExtensionFactory desktop(KorvelExtensionContext::extensionId, facts, urls);
    std::vector<std::string> toasts;
    // Connected before the toast is shown, as the signal is the only trace a toast leaves here.
    desktop.toastRequested().connect([&](const std::string& text, std::int64_t duration) {
        toasts.push_back(text + "/" + std::to_string(duration));
    });
    KorvelExtensionProvider provider(desktop);
    KorvelExtension& extension = provider.getInstance();
    extension.openMarket("https://store.example/app");
    extension.showToast("Log saved", 1);
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://store.example/app"});
    EXPECT_EQ(toasts, std::vector<std::string>{"Log saved/1"});
    EXPECT_EQ(extension.getAndroidID(), "desk-1");
    EXPECT_EQ(provider.VERSION().SDK_INT(), 27);
}

TEST(A, TheCloseButtonIsAPng) {
    const auto png = A::close_button_png();
    // A PNG begins with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together. More than
    // that must be there, which also keeps the reads at 19 and 23 in range.
    ASSERT_GT(png.size(), 33u);
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    // IHDR: 48 x 48.
    EXPECT_EQ(png[19], 48);
    // Width fills bytes 16 to 19 and height 20 to 23, highest byte first, so the two checks read
    // the lowest byte of each.
    EXPECT_EQ(png[23], 48);
}

}  // namespace
}  // namespace qx::device
