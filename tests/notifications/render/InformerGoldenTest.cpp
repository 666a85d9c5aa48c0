// The lobby informer on its notifications page, full and empty, and the message
// button's badges, at the three texture scales.
#include <gtest/gtest.h>

#include "notifications/NotificationsFixture.h"
#include "notifications/view/InformerPopups.h"
#include "notifications/view/NotificationEnterView.h"
#include "notifications/view/NotificationEnterViewMediator.h"
#include "notifications/view/NotificationsViewMediator.h"
#include "platform/inject/MediatorMap.h"
#include "support/Golden.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PopupWorld.h"
#include "users/currency/Currency.h"

namespace qx::notifications::test {
namespace {

using K = NotificationKind;
constexpr const char* kGoldenDir = "tests/notifications/render/golden";

class InformerGoldenTest : public NotificationsFixture, public ::testing::WithParamInterface<int> {
protected:
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    theme::ViewContainer* layer = nullptr;
    std::unique_ptr<theme::PopupManager> popups;
    events::EventDispatcher shared;
    std::unique_ptr<inject::MediatorMap> mediators;
    std::shared_ptr<NotificationViewServices> services = std::make_shared<NotificationViewServices>();
    std::unique_ptr<NotificationService> drawn;

    InformerGoldenTest() {
        theme::testing::ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(GetParam(), false);
        world->initializeControls();
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        layer = &world->stage.addChild(std::make_unique<theme::ViewContainer>());
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.onGameInformer.notifications.caption", "Notifications"},
                 {"popups.onGameInformer.privatechat.caption", "Private chat"},
                 {"popups.notification.noMessages", "No messages yet"},
                 {"notifications.visitBonus.caption", "Visit bonus"},
                 {"notifications.visitBonus.description", "Thank you for coming back!"},
                 {"popups.mobileInstallAward.caption", "Welcome to the mobile game!"},
                 {"popups.mobileInstallAward.description", "Your award for installing the game"},
                 {"notifications.askForFriendship.caption", "Friendship request"},
                 {"notifications.askForFriendship.description", "{0} wants to be your friend"},
                 {"notifications.privateMessage.caption", "New messages: {0}"},
                 {"notifications.privateMessage.description", "{0} wrote to you"},
                 {"notifications.vipBonus.caption", "Daily VIP bonus"},
                 {"notifications.vipBonus.description", "{0} chips, {1} spins and {2} profiles today"}}) {
            texts->setStringByTag(key, text);
        }
        theme::PopupEnvironment environment;
        environment.keys = keys.get();
        environment.assets = &world->sets.main();
        environment.locale = texts.get();
        environment.stageHeight = world->stage.stageHeight();
        popups = std::make_unique<theme::PopupManager>(environment);
        popups->setRoot(layer);

        // The queue draws on the world's textures.
        NotificationService::Services made;
        made.context.bus = bus;
        made.context.texts = texts;
        made.context.actions = actions;
        made.context.runtime = std::shared_ptr<runtime::IRuntime>(&world->runtime, [](auto*) {});
        made.context.assets = [this]() -> const ui::IAssetManager* { return &world->sets.main(); };
        made.logger = log;
        drawn = std::make_unique<NotificationService>(std::move(made));
        registerPlayerKinds(*drawn);
        registerRewardKinds(*drawn);
        drawn->showDelayingNotifications();

        services->queue = std::shared_ptr<NotificationService>(drawn.get(), [](auto*) {});
        services->bus = bus;
        services->assets = &world->sets.main();
        services->stageHeight = world->stage.stageHeight();
        services->juggler = &world->juggler;
        services->runtime = &world->runtime;
        services->phrase = [this](const std::string& key) { return texts->getPhrase(key); };
        injector.map<NotificationViewServices>().toValue(services);
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        injector.remap<runtime::IRuntime>().toValue(world->runtime);
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(popups.get(), [](auto*) {}));
        mediators = std::make_unique<inject::MediatorMap>(injector, world->runtime);
        mediators->map<NotificationsView>().toMediator<NotificationsViewMediator>();
        mediators->map<BaseNotificationPopupView>().toMediator<BaseNotificationPopupViewMediator>();
        mediators->map<NotificationEnterView>().toMediator<NotificationEnterViewMediator>();
        mediators->observe(world->stage);
    }
    ~InformerGoldenTest() override {
        popups->closeAll(true);
        mediators->stopObserving();
        world->stage.removeChild(*layer);
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            world->toolkit->validateNow();
            world->runtime.advance(1100);
        }
        world->toolkit->validateNow();
    }
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
};

TEST_P(InformerGoldenTest, TheLobbyInformerListsEveryNotificationNewestOnTop) {
    drawn->addNotification(K::VISIT_BONUS, {std::make_shared<Currency>(Currency{0, 1500})});
    drawn->addNotification(K::MOBILE_INSTALL, {std::make_shared<Currency>(Currency{3, 2})});
    drawn->addNotification(K::VIP_BONUS);
    drawn->addNotification(K::PRIVATE_MESSAGE, {user("ann", "Annabelle")}, true);
    drawn->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(user("bob", "Bob"))},
                           true);
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    EXPECT_TRUE(informer->isMarkerShown(InformerPage::NOTIFICATIONS));
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_full"), 4);
}

TEST_P(InformerGoldenTest, AnEmptyQueueShowsTheNoMessagesText) {
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    EXPECT_FALSE(informer->isMarkerShown(InformerPage::NOTIFICATIONS));
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_empty"), 4);
}

TEST_P(InformerGoldenTest, TheBadgesShowACountOrTheLetter) {
    for (int i = 0; i < 3; ++i) {
        drawn->addNotification(K::VIP_BONUS);
    }
    auto& counted = world->stage.addChild(
        std::make_unique<NotificationEnterView>(&world->sets.main(), world->stage.stageHeight(), nullptr));
    counted.setPosition(40, 40);
    auto& lettered = world->stage.addChild(
        std::make_unique<NotificationEnterView>(&world->sets.main(), world->stage.stageHeight(), nullptr));
    lettered.setPosition(140, 40);
    settle();
    lettered.updateChatMessage();
    settle();
    EXPECT_EQ(counted.badge().countText(), "3");
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("badges"), 4);
    world->stage.removeChild(counted);
    world->stage.removeChild(lettered);
}

INSTANTIATE_TEST_SUITE_P(Scales, InformerGoldenTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::notifications::test
