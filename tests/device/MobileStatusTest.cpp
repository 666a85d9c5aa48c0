/*
 * Covers the application's version data and the status managers for desktop, Android and iOS, with
 * network, links and native calls replaced by fakes. A manager turns changes of the network kit
 * into NetworkEvents while it is subscribed, and MobileStatusService turns those into
 * ApplicationEvents on the application dispatcher. The managers differ in how they judge the
 * connection, where they open the store and whether they can see other audio. The factory picks
 * one of them by platform and keeps it.
 */
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "core/errors/DataError.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/utils/SystemUtil.h"
#include "device/Application.h"
#include "device/KorvelExtension.h"
#include "device/MobileStatusFactory.h"
#include "device/MobileStatusManagers.h"
#include "device/MobileStatusService.h"
#include "device/NetworkEvent.h"
#include "device/PermissionStatus.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/NativeExtensionFactories.h"

namespace qx::device {
namespace {

using sdk::NetworkInterfaceInfo;

// The code is major * 1000000 + minor * 1000 + patch, so 2.15.7 gives 2000000 + 15000 + 7 =
// 2015007. Missing, empty and non-numeric parts count as 0: "1..3" and "1.x.3" both give 1000003.
// Parts are read as numbers, so "5e0" is 5. An empty text or a fourth part is an error.
TEST(Application, VersionCodeOfEachForm) {
    const struct {
        const char* version;
        std::int64_t code;
    } cases[] = {
        {"2.15.7", 2015007}, {"3", 3000000}, {"1.2", 1002000},  {"0.0.1", 1},         {"1.x.3", 1000003},
        {"1.2.3.9", -1},     {"", -1},       {"1..3", 1000003}, {"2.5e0.1", 2005001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // A negative code in the table marks a version that must be refused. It is not a value the
        // function returns.
        if (c.code < 0) {
            try {
                Application::versionCodeOf(c.version);
                ADD_FAILURE() << "no error";
            } catch (const Error& error) {
                // The message is checked too, as it has to quote the version exactly as it was
                // given.
                EXPECT_EQ(error.message(), std::string("Invalid versionNumber: ") + c.version);
            }
        } else {
            EXPECT_EQ(Application::versionCodeOf(c.version), c.code);
        }
    }
}

TEST(Application, GettersNeedADescriptorAndAnInvalidVersionFailsOnEveryRead) {
    // Without a descriptor the getters throw instead of giving empty texts, even though the prefix
    // is known.
    Application none(std::nullopt, "p.");
    EXPECT_THROW(none.applicationID(), EnvironmentError);
    EXPECT_THROW(none.versionNumber(), EnvironmentError);
    EXPECT_THROW(none.versionCode(), EnvironmentError);
    EXPECT_THROW(none.applicationIDWithPackagePrefix(), EnvironmentError);

    Application bad(ApplicationDescriptor{"com.example.poker", "1.2.3.4"}, "air.");
    // An invalid version does not spoil the rest: the id is still readable, and the error comes
    // when the version code is asked for.
    EXPECT_EQ(bad.applicationIDWithPackagePrefix(), "air.com.example.poker");
    EXPECT_THROW(bad.versionCode(), Error);
    // Read again on purpose: after a failed first read, the second must fail as well and not
    // return some half-set value.
    EXPECT_THROW(bad.versionCode(), Error);

    // Uses the values of the actual build, so the test asks for a valid, positive code and not for
    // a fixed one.
    Application built(Application::buildDescriptor(), Application::buildPackagePrefix());
    EXPECT_GT(built.versionCode(), 0);
    EXPECT_EQ(PermissionStatus::GRANTED, std::string("granted"));
}

class StatusFixture : public ::testing::Test {
protected:
    StatusFixture() {
        store.appStoreId = "123456";
        store.desktopPackageName = "air.com.example.poker";
    }
    void record(IMobileStatusManager& manager) {
        // The listener lasts as long as its entry in the vector. The cast to a reference throws if
        // an event of another class arrives under this type.
        listeners.emplace_back(manager, NetworkEvent::NETWORK_STATE_CHANGE, [this](events::Event& e) {
            changes.push_back(dynamic_cast<NetworkEvent&>(e).isConnected());
        });
    }

    sdk::FakeNetworkInformation network;
    sdk::RecordingUrlOpener urls;
    sdk::ScriptedNativeExtensionFactory natives{KorvelExtensionContext::extensionId};
    KorvelExtensionProvider extension{natives};
    Application application{ApplicationDescriptor{"com.example.poker", "2.15.7"}, "air."};
    StoreSettings store;
    std::vector<events::ScopedListener> listeners;
    std::vector<bool> changes;
};

TEST_F(StatusFixture, DesktopNeedsAnActiveInterfaceWithARealHardwareAddress) {
    DevMobileStatusManager dev(network, urls, application, store);
    // A single interface has to pass: active, not a loopback and with a hardware address. The last
    // case shows that an unsuitable one next to it does no harm.
    const struct {
        const char* name;
        std::vector<NetworkInterfaceInfo> interfaces;
        bool connected;
    } cases[] = {
        {"none", {}, false},
        {"inactive", {{"eth0", false, false, "52:54:00:12:34:56"}}, false},
        {"no hardware address", {{"tun0", true, false, ""}}, false},
        {"loopback only", {{"lo", true, true, "00:00:00:00:00:00"}}, false},
        {"an ethernet card", {{"lo", true, true, ""}, {"eth0", true, false, "52:54:00:12:34:56"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kit reports reachable in all cases, yet four of them count as not connected: on the
        // desktop the interfaces decide, not the kit.
        network.set(c.interfaces, true);
        EXPECT_EQ(dev.isNetworkConnected(), c.connected);
    }
    EXPECT_FALSE(dev.isMusicActive());
    EXPECT_EQ(dev.getMarketName(), "Dev wrap");
    EXPECT_EQ(dev.getFullVersion(), "2.15.7");
    dev.visitMarket();
    EXPECT_EQ(urls.opened, std::vector<std::string>{
                               "https://play.google.com/store/apps/details?id=air.com.example.poker"});
}

TEST_F(StatusFixture, AndroidAndIosStoresAndOtherAudio) {
    natives.answers = {{"isMusicActive", true}};
    AndroidMobileStatusManager android(network, extension, application, store, true);
    EXPECT_EQ(android.getAndroidMarketType(), AndroidMobileStatusManager::GOOGLE_MARKET);
    EXPECT_EQ(android.getMarketName(), "Google Play");
    EXPECT_TRUE(android.isMusicActive());
    android.visitMarket();
    // Two calls in all: the question about music and the opening of the market. Asking for the
    // market's name and type did not go to the extension.
    const auto& calls = natives.made.at(0)->calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "openMarket");
    EXPECT_EQ(calls[1].arguments,
              std::vector<sdk::NativeValue>{std::string("market://details?id=air.com.example.poker")});
    // No interfaces but reachable: the desktop manager would say no here, while Android and iOS go
    // by the kit.
    network.set({}, true);
    EXPECT_TRUE(android.isNetworkConnected()) << "the kit's reachability";

    // The same manager built with its last flag false has no market type, and -1 stands for that.
    AndroidMobileStatusManager offAndroid(network, extension, application, store, false);
    EXPECT_EQ(offAndroid.getAndroidMarketType(), -1);
    EXPECT_FALSE(offAndroid.isSamsungMarket());

    // Gets no extension, so it cannot ask about other audio and reports none, although the
    // scripted answer is true.
    IosMobileStatusManager ios(network, urls, application, store);
    EXPECT_FALSE(ios.isMusicActive());
    EXPECT_EQ(ios.getMarketName(), "App Store");
    ios.visitMarket();
    EXPECT_EQ(urls.opened,
              std::vector<std::string>{
                  "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                  "?id=123456&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software"});
    EXPECT_EQ(StoreLinks::amazon(store, "a.b"), "https://www.amazon.com/gp/mas/dl/android?p=a.b");
    EXPECT_EQ(StoreLinks::samsung(store, "a.b"),
              "https://www.samsungapps.com/appquery/appDetail.as?appId=a.b");
    EXPECT_EQ(StoreLinks::googlePlay("a&b=c"), "market://details?id=a%26b%3Dc") << "values cannot add keys";
}

TEST_F(StatusFixture, EachChangeWhileWatchedSendsOneEvent) {
    IosMobileStatusManager ios(network, urls, application, store);
    // Listens from before the subscription, so that the change on the next line would be noticed
    // if it were sent too early.
    record(ios);
    network.set({}, true);
    EXPECT_TRUE(changes.empty()) << "not watched yet";
    ios.subscribeOnNetworkState();
    // Subscribing twice must not double the events, and it is not counted either: the single
    // unsubscribe below ends the watching.
    ios.subscribeOnNetworkState();
    EXPECT_TRUE(network.watching());
    network.set({}, false);
    network.set({}, true);
    // The kit stood at reachable when watching began, so going off and on again makes two changes
    // and two events.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    ios.unsubscribeOnNetworkState();
    EXPECT_FALSE(network.watching());
    network.set({}, false);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(StatusFixture, TheServiceTurnsChangesIntoApplicationEventsOnce) {
    QXEventDispatcher dispatcher;
    auto log = std::make_shared<logging::CapturingLogger>();
    auto manager = std::make_shared<IosMobileStatusManager>(network, urls, application, store);
    MobileStatusService service(dispatcher, manager, log);
    std::vector<std::string> events;
    // One listener for each of the two types, both adding to the same list, so the order of the
    // events is checked as well.
    for (const char* type : {ApplicationEvent::NETWORK_CONNECTED, ApplicationEvent::NETWORK_NOT_CONNECTED}) {
        listeners.emplace_back(dispatcher, type, [&events](events::Event& e) {
            EXPECT_NE(dynamic_cast<ApplicationEvent*>(&e), nullptr);
            events.push_back(e.type());
        });
    }
    network.set({}, false);
    // The current state can be asked for without a subscription, which is needed for the events
    // alone.
    EXPECT_FALSE(service.isNetworkConnected());
    service.subscribeOnNetworkState();
    service.subscribeOnNetworkState();
    network.set({}, true);
    // A single event in spite of the two subscriptions. The subscription itself sent none for the
    // state it found.
    EXPECT_EQ(events, std::vector<std::string>{"network_state_connected"});
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "onNetworkStateChange, isConnected: true"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "subscribe onNetworkState"));
    network.set({}, false);
    service.unSubscribeOnNetworkState();
    network.set({}, true);
    // The connection came back after the unsubscribe, so there is no third event.
    EXPECT_EQ(events, (std::vector<std::string>{"network_state_connected", "network_state_not_connected"}));
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "unSubscribe onNetworkState"));
}

TEST_F(StatusFixture, TheFactoryMakesThePlatformsManagerOnce) {
    const struct {
        runtime::Platform platform;
        const char* market;
    } cases[] = {
        {runtime::Platform::Desktop, "Dev wrap"},
        {runtime::Platform::Android, "Google Play"},
        {runtime::Platform::IOS, "App Store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.market);
        runtime::ManualRuntime rt;
        // Set before SystemUtil and the factory are made, so that the choice of manager sees this
        // platform.
        rt.facts().platform = c.platform;
        SystemUtil system(rt);
        MobileStatusFactory factory({system, network, urls, extension, application, store});
        auto manager = factory.getManager();
        EXPECT_EQ(manager->getMarketName(), c.market);
        // The same pointer comes back, so subscriptions made through one caller's manager concern
        // the one the others hold.
        EXPECT_EQ(factory.getManager(), manager);
    }
}

}  // namespace
}  // namespace qx::device
