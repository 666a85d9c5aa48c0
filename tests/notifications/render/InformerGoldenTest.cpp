// The lobby informer on its notifications page, full and empty, and the message
// button's badges, at the three texture scales.
#include <gtest/gtest.h>

#include "notifications/NotificationsFixture.h"
#include "notifications/view/InformerPopups.h"
#include "notifications/view/NotificationEnterView.h"
#include "notifications/view/NotificationEnterViewMediator.h"
#include "notifications/view/NotificationsView.h"
#include "notifications/view/NotificationsViewMediator.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Bitmap.h"
#include "platform/ui/SceneAssetManager.h"
#include "support/Golden.h"
#include "table/model/events/TableEvents.h"
#include "table/model/table/ITableModel.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PopupWorld.h"
#include "tourney/records/TourneyRecords.h"
#include "users/currency/Currency.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"
#include "video/avatar/AvatarMediator.h"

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
                 {"notifications.vipBonus.description", "{0} chips, {1} spins and {2} profiles today"},
                 {"notifications.giftReceived.caption", "A gift for you"},
                 {"notifications.giftReceived.description", "{0} sent you {1}"},
                 {"common.gifts.rose", "a Rose"},
                 {"notifications.newAchievement.caption", "New achievement"},
                 {"achievement.flush", "Flush master {0}"},
                 {"achievement.flush.description", "{0}You collected {1} flushes"},
                 {"notifications.newCollectionItem.caption", "Collection item"},
                 {"notifications.newCollectionItem.description", "{0} for the collection {1}"},
                 {"common.collectionItems.apple", "Apple"},
                 {"common.collections.fruits", "Fruits"},
                 {"notifications.onGameTourney.caption", "Tourney is gathering"},
                 {"notifications.onGameTourney.description", "{0}: {1} seats, prize pool {2}"},
                 {"notifications.knockoutPlayer.caption", "Knock-out!"},
                 {"notifications.knockoutPlayer.description", "You knocked {0} out"}}) {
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
        auto& avatars = made.context.avatars;
        avatars.assets = &world->sets.main();
        avatars.textures = &dynamic_cast<ui::SceneAssetManager&>(world->sets.main()).assets();
        avatars.juggler = &world->juggler;
        avatars.runtime = &world->runtime;
        avatars.phrase = [this](const std::string& key) { return texts->getPhrase(key); };
        avatars.logger = log;
        avatars.stageHeight = world->stage.stageHeight();
        images->atOnce = true;
        images->draw = picture;
        made.context.images = images;
        made.context.pictures = pictureAddresses();
        made.context.me = [this]() -> std::shared_ptr<UserBaseModel> { return me(); };
        made.logger = log;
        drawn = std::make_unique<NotificationService>(std::move(made));
        registerPlayerKinds(*drawn);
        registerRewardKinds(*drawn);
        registerTourneyKinds(*drawn);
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
        injector.map<resources::IImageService>().toValue(
            std::static_pointer_cast<resources::IImageService>(images));
        mediators->map<video::Avatar>().toMediator<video::AvatarMediator>();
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
    // A downloaded picture: a shaded disc of the address's own colour on clear ground.
    static scene::Bitmap picture(const std::string& url) {
        const std::size_t hash = std::hash<std::string>{}(url);
        const scene::Color base = scene::Color::rgb(0x406080 + static_cast<std::uint32_t>(hash % 0x8F8F8F));
        const bool photo = url.find("photo") != std::string::npos;
        const int side = 96;
        scene::Bitmap bitmap(side, side, photo ? scene::Color::rgb(0x2A3A4A) : scene::Color::transparent());
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double dx = (x - side / 2.0) / (side / 2.0), dy = (y - side / 2.0) / (side / 2.0);
                const double r = photo ? std::sqrt(dx * dx + (dy + 0.25) * (dy + 0.25)) * 1.6
                                       : std::sqrt(dx * dx + dy * dy);
                if (r > 1) {
                    continue;
                }
                const double light = 1.15 - 0.5 * r - 0.2 * dy;
                auto channel = [light](std::uint8_t v) {
                    return static_cast<std::uint8_t>(std::clamp(v * light, 0.0, 255.0));
                };
                bitmap.setPixel(x, y, {channel(base.r), channel(base.g), channel(base.b), 255});
            }
        }
        return bitmap;
    }
    // A user whose avatar record carries a photo address.
    std::shared_ptr<UserBaseModel> photographed(const std::string& id, const std::string& nick) {
        auto made = users()->getOrCreateUserBaseModel(id);
        UserAvatarContract record;
        record.globalUserId = id;
        record.nickName = nick;
        record.photoBig = "http://photos.example/photo_" + id + ".png";
        made->profile().setAvatarModel(&record);
        return made;
    }
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
};

TEST_P(InformerGoldenTest, TheLobbyInformerListsEveryNotificationNewestOnTop) {
    drawn->addNotification(K::VISIT_BONUS, {std::make_shared<Currency>(Currency{0, 1500})});
    drawn->addNotification(K::MOBILE_INSTALL, {std::make_shared<Currency>(Currency{3, 2})});
    drawn->addNotification(K::VIP_BONUS);
    drawn->addNotification(K::PRIVATE_MESSAGE, {photographed("ann", "Annabelle")}, true);
    drawn->addNotification(K::ASK_OUR_FRIENDSHIP,
                           {std::make_shared<UserFriendModel>(photographed("bob", "Bob"))}, true);
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    EXPECT_TRUE(informer->isMarkerShown(InformerPage::NOTIFICATIONS));
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_full"), 4);
}

TEST_P(InformerGoldenTest, PictureAndTourneyKindsShowTheirPicturesAndFigures) {
    const std::vector<std::shared_ptr<AchievementsBundle>> bundles = {std::make_shared<AchievementsBundle>(
        1, "typeFlush", "flush", std::vector<std::shared_ptr<AchievementModel>>{})};
    me()->achievementsModel().onGetUserAchievementsComplete(&bundles);
    auto step = std::make_shared<AchievementModel>();
    step->typeId = 1;
    step->progressId = 2;
    step->caption = "achievement.flush";
    step->description = "achievement.flush.description";
    step->goalCount = 10;
    step->reward = {Currency{0, 1000}, Currency{3, 1}};
    tourney::TourneyNotificationContract tourney;
    tourney.tableId = 41;
    tourney.tableName = "Sunday Knockout";
    tourney.minDeposit = 20000;
    tourney.prizes = "50,30,20";
    tourney.sngType = "KNOCKOUT";
    tourney.placesCount = 6;
    drawn->addNotification(K::KNOCK_OUT_PLAYER, {photographed("cleo", "Cleopatra"), 2500.0}, true);
    drawn->addNotification(K::ON_GAME_TOURNEY, {tourney}, true);
    bus->dispatchEventClassWith<table::GameEvent>(
        table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT,
        std::shared_ptr<table::ITableModel>(std::make_shared<FakeTourneyTable>(41)));
    drawn->addNotification(
        K::ON_COLLECTION_ITEM,
        {std::make_shared<CollectionItemModel>(1, "apple", "apple", "common.collections.fruits")}, true);
    drawn->addNotification(K::NEW_ACHIEVEMENT, {step}, true);
    drawn->addNotification(
        K::GIFT_RECEIVED,
        {photographed("dan", "Dan"), std::make_shared<UserGiftItemModel>(1, "rose", "rose", 0)}, true);
    ASSERT_EQ(drawn->count(), 5u);
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_pictures"), 4);
    // Scrolled to the end: the tourney invitation and the knock-out.
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    auto* page = dynamic_cast<NotificationsView*>(informer->currentView());
    ASSERT_NE(page, nullptr);
    page->list().scrollToDisplayIndex(4);
    settle();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_pictures_scrolled"), 4);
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
