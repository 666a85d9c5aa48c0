// The push set-up as the shell maps it, by platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "StartupFixture.h"
#include "app/wiring/NotificationsWiring.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/Analytics.h"
#include "notifications/NotificationsFeature.h"
#include "notifications/service/push/FirebasePushNotificationsManager.h"
#include "notifications/service/push/IPushNotificationsManager.h"
#include "notifications/service/push/InitPushNotificationsCommand.h"
#include "notifications/service/push/MockPushNotificationsManager.h"
#include "notifications/service/push/PushNotificationsService.h"
#include "platform/inject/TypeName.h"
#include "platform/sdk/FirebaseKit.h"
#include "platform/sdk/PushKit.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/view/bonus/PopupDailyBonusView.h"
#include "server/FakeProviderClient.h"
#include "server/providers/PokerUserProvider.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "users/profile/UserApplicationModel.h"
#include "users/records/UserContracts.h"

namespace qx::app {
namespace {

// Holds a context with the scripted kit, the recording Firebase kit and a fake server client, so
// that a test can follow a push token from the kit to the message sent. Nothing is mapped until
// wire() is called, since the platform differs from test to test.
class PushWiringTest : public ::testing::Test {
protected:
    // Must be called once at the start of a test, before anything is resolved. The platform is set
    // first and mapNotificationsWiring comes last, so whatever the wiring reads while it maps is
    // already there.
    void wire(runtime::Platform platform) {
        runtime.facts().platform = platform;
        context.install(extension);
        auto& injector = context.injector();
        mapLoggerProvider(injector, log);
        client.attach(*provider);
        injector.map<server::IPokerUserProvider>().toValue(provider);
        // The kit is mapped on every platform, the desktop included. An empty call list there
        // therefore means that the mock left the kit alone, not that no kit was available.
        injector.map<sdk::IPushKit>().toValue(kit);
        injector.map<device::FirebaseCore>().toValue(
            std::make_shared<device::FirebaseCore>(runtime, *firebase));
        mapNotificationsWiring(injector);
    }
    // Reads the class of the object behind the interface. It dereferences the manager without a
    // check, so wire() must have run before it.
    std::string managerClass() {
        auto manager = context.injector().getInstance<notifications::IPushNotificationsManager>();
        return inject::typeName(typeid(*manager));
    }
    // Advances by zero, so the clock stands still while work that is already due gets run. Several
    // passes let one step queue the next; a longer chain of steps may need more of them before the
    // assertions hold.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            runtime.advance(0);
        }
    }

    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    // The context takes the runtime and the dispatcher by name from the two members above, and the
    // extension below takes the dispatcher, so this order of declaration has to be kept.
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
    // Needed before checking that nothing happened: without it the lists could be empty just
    // because the queued work had not run yet.
    settle();
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(kit->calls.empty()) << "the desktop never touches a kit";
}

// A phone platform and the "mobileOS" text that the token message must carry for it.
struct PhoneCase {
    runtime::Platform platform;
    const char* mobileOS;
};

class PushWiringOnPhones : public PushWiringTest, public ::testing::WithParamInterface<PhoneCase> {};

// Follows the token's path: init() leads to one "register" on the kit, the kit answers with a
// token, and the provider sends that token to the server with the name of the system.
TEST_P(PushWiringOnPhones, TheFirebaseManagerRunsOverTheRunsKitAndNamesItsSystem) {
    wire(GetParam().platform);
    EXPECT_EQ(managerClass(), "qx::notifications::FirebasePushNotificationsManager");
    context.injector().getInstance<notifications::PushNotificationsService>()->init();
    settle();
    // The scripted kit does not answer by itself in this test, so the registration must be seen
    // first and the success event is then emitted by hand.
    ASSERT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "register"), 1);
    kit->emit(sdk::PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    // An ASSERT and not an EXPECT, because the next lines index the first sent message.
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0]->message().at("mobileOS"), GetParam().mobileOS);
    EXPECT_EQ(client.sent[0]->message().at("tokenMobile"), "tok-1");
    EXPECT_TRUE(log.contains(logging::LogLevel::Debug, "Firebase init complete"));
}

// The daily popup's own command sets pushes up at its close on iOS; the rest of the
// wiring adds no second set-up, so "updateToken" goes out once per opening.
TEST_F(PushWiringTest, OnIosTheDailyBonusClosedOnItsSecondDayIsSetUpOnce) {
    // Answers as a game screen with nothing open: no popup, no informer, a count of zero. The
    // opening calls do nothing, and the listener call returns an empty connection.
    struct NoGamePopups final : table::scene::IGameScreenPopups {
        bool isGamePopupShowing() const override { return false; }
        void closeGamePopup() override {}
        void showGamePopup(std::optional<int>) override {}
        bool isInformerShowing() const override { return false; }
        void closeInformer() override {}
        void showInformer(std::optional<std::string>) override {}
        std::optional<std::string> informerLastOpenPage() const override { return std::nullopt; }
        void showHelp(const std::string&) override {}
        void showGiftsShop(int) override {}
        std::size_t popupsCount() const override { return 0; }
        bool isMarketShowed() const override { return false; }
        sigc::connection addPopupOpenListener(std::function<void()>) override { return {}; }
    };
    wire(runtime::Platform::IOS);
    auto& injector = context.injector();
    auto popups = std::make_shared<theme::PopupManager>();
    injector.map<theme::PopupManager>().toValue(popups);
    injector.map<table::scene::IGameScreenPopups>().toValue(std::make_shared<NoGamePopups>());
    injector.map<CurrentDateTimeUtil>().toValue(
        std::make_shared<CurrentDateTimeUtil>(runtime, [](std::string_view) {}));
    // The user model is mapped here but filled only further down, through setProfileModel, after
    // the bonus service has been initialised.
    injector.map<UserApplicationModel>().toSingleton();
    // Only the factory for the daily bonus is supplied; the other two services stay null. The
    // lambda keeps a reference to the injector, which belongs to the fixture and so outlives the
    // service's use in this test.
    auto bonuses = std::make_shared<rewards::BonusService>(rewards::BonusService::Services{
        nullptr, [&injector] { return std::make_shared<rewards::DailyBonusModel>(injector); }, nullptr});
    bonuses->init();
    injector.map<rewards::BonusService>().toValue(bonuses);
    UserProfileContract profile;
    profile.globalUserId = "me";
    profile.visitsInARowCounter = 2;
    profile.reputation = 0;
    injector.getInstance<UserApplicationModel>()->setProfileModel(&profile);
    // The profile's counter of 2 visits in a row makes the current day 2, the second day the
    // test's name speaks of. Without that day the rest would check another case, so the test stops
    // here if it differs.
    ASSERT_EQ(bonuses->dailyBonus()->currentDay(), 2);
    // Called before any popup event is dispatched, so a set-up that these views might add at the
    // close would be included in the counts below.
    notifications::mapFeatureViews(injector);

    // The command's listener: one set-up at the close.
    const auto& clazz = theme::PopupClass::of<rewards::PopupDailyBonusView>();
    // The cast gives null for any other kind of event, and the class comparison lets only the
    // daily bonus popup through, so closing a different popup sets nothing up.
    popups->addEventListener(theme::PopupManager::CLOSE, [&injector, &clazz](events::Event& e) {
        const auto* closed = dynamic_cast<theme::PopupManagerEvent*>(&e);
        if (closed && closed->popupClass() == clazz) {
            injector.getInstance<notifications::PushNotificationsService>()->init();
        }
    });
    // The opening is dispatched ahead of the close, so listeners see the popup's events in their
    // usual order.
    theme::PopupManagerEvent open(theme::PopupManager::OPEN, clazz);
    popups->dispatchEvent(open);
    theme::PopupManagerEvent close(theme::PopupManager::CLOSE, clazz);
    popups->dispatchEvent(close);
    settle();
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "register"), 1);
    kit->emit(sdk::PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    int updates = 0;
    // Counts just the messages that carry a token. Others in the list do not matter, which is why
    // its size is not asserted here, unlike in the phone test.
    for (const auto& sent : client.sent) {
        updates += sent->message().contains("tokenMobile") ? 1 : 0;
    }
    EXPECT_EQ(updates, 1);
}

// No name generator is given, so the tests are numbered by position: /0 is Android and /1 is iOS.
INSTANTIATE_TEST_SUITE_P(Phones, PushWiringOnPhones,
                         ::testing::Values(PhoneCase{runtime::Platform::Android, "ANDROID"},
                                           PhoneCase{runtime::Platform::IOS, "IOS"}));

}  // namespace
}  // namespace qx::app
