// The push set-up as the shell maps it, by platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "StartupFixture.h"
#include "app/wiring/NotificationsWiring.h"
#include "device/Analytics.h"
#include "notifications/push/PushNotifications.h"
#include "notifications/view/InformerPopups.h"
#include "platform/inject/TypeName.h"
#include "platform/sdk/FirebaseKit.h"
#include "platform/sdk/PushKit.h"
#include "rewards/bonus/PopupDailyBonusView.h"
#include "server/FakeProviderClient.h"
#include "server/providers/PokerUserProvider.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"

namespace qx::app {
namespace {

class PushWiringTest : public ::testing::Test {
protected:
    void wire(runtime::Platform platform) {
        runtime.facts().platform = platform;
        context.install(extension);
        auto& injector = context.injector();
        mapLoggerProvider(injector, log);
        client.attach(*provider);
        injector.map<server::IPokerUserProvider>().toValue(provider);
        injector.map<sdk::IPushKit>().toValue(kit);
        injector.map<device::FirebaseCore>().toValue(
            std::make_shared<device::FirebaseCore>(runtime, *firebase));
        mapNotificationsWiring(injector);
    }
    std::string managerClass() {
        auto manager = context.injector().getInstance<notifications::IPushNotificationsManager>();
        return inject::typeName(typeid(*manager));
    }
    void settle() {
        for (int i = 0; i < 6; ++i) {
            runtime.advance(0);
        }
    }

    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    inject::Context context{runtime, dispatcher};
    QXEventDispatcherExtension extension{dispatcher};
    testing::SharedLog log;
    std::shared_ptr<sdk::ScriptedPushKit> kit = std::make_shared<sdk::ScriptedPushKit>();
    std::shared_ptr<sdk::RecordingFirebaseKit> firebase = std::make_shared<sdk::RecordingFirebaseKit>();
    server::testing::FakeProviderClient client;
    std::shared_ptr<server::PokerUserProvider> provider =
        std::make_shared<server::PokerUserProvider>(runtime);
};

TEST_F(PushWiringTest, TheDesktopRunsTheMockAndSendsNothing) {
    wire(runtime::Platform::Desktop);
    EXPECT_EQ(managerClass(), "qx::notifications::MockPushNotificationsManager");
    context.injector().getInstance<notifications::PushNotificationsService>()->init();
    settle();
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(kit->calls.empty()) << "the desktop never touches a kit";
}

struct PhoneCase {
    runtime::Platform platform;
    const char* mobileOS;
};

class PushWiringOnPhones : public PushWiringTest, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(PushWiringOnPhones, TheFirebaseManagerRunsOverTheRunsKitAndNamesItsSystem) {
    wire(GetParam().platform);
    EXPECT_EQ(managerClass(), "qx::notifications::FirebasePushNotificationsManager");
    context.injector().getInstance<notifications::PushNotificationsService>()->init();
    settle();
    ASSERT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "register"), 1);
    kit->emit(sdk::PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0]->message().at("mobileOS"), GetParam().mobileOS);
    EXPECT_EQ(client.sent[0]->message().at("tokenMobile"), "tok-1");
    EXPECT_TRUE(log.contains(logging::LogLevel::Debug, "Firebase init complete"));
}

TEST(DailyBonusPushTriggerTest, TheDailyBonusClosedOnTheSecondDayOrLaterSetsPushesUp) {
    auto popups = std::make_shared<theme::PopupManager>();
    int day = 1;
    int setUps = 0;
    DailyBonusPushTrigger trigger(
        popups, [&] { return day; }, [&] { ++setUps; });
    const auto cycle = [&](const theme::PopupClass& clazz) {
        theme::PopupManagerEvent open(theme::PopupManager::OPEN, clazz);
        popups->dispatchEvent(open);
        // The day the popup opened on counts, not the one after the collection.
        day = 1;
        theme::PopupManagerEvent close(theme::PopupManager::CLOSE, clazz);
        popups->dispatchEvent(close);
    };
    struct Case {
        int day;
        bool dailyBonus;
        int setUps;
    };
    for (const Case c : {Case{1, true, 0}, Case{2, true, 1}, Case{7, true, 1}, Case{5, false, 0}}) {
        setUps = 0;
        day = c.day;
        cycle(c.dailyBonus ? theme::PopupClass::of<PopupDailyBonusView>()
                           : theme::PopupClass::of<notifications::PopupNotificationView>());
        EXPECT_EQ(setUps, c.setUps) << "day " << c.day;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PushWiringOnPhones,
                         ::testing::Values(PhoneCase{runtime::Platform::Android, "ANDROID"},
                                           PhoneCase{runtime::Platform::IOS, "IOS"}));

}  // namespace
}  // namespace qx::app
