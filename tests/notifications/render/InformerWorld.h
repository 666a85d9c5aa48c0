/*
 * Builds a running stage for drawing notification informers: texts, textures, a drawing queue, the
 * services their views ask for and the mediators that join the two. The constructor does all the
 * wiring in order, first the texts and the popup manager, then the queue, then the injector's
 * values, and last it starts observing the stage. Queue, views and mediators share one runtime,
 * one juggler, one event bus and one texts object, so advancing that runtime moves them together.
 * A test adds notifications or opens popups, calls settle() and then looks at the stage or at
 * informer(). The destructor closes the popups before the mediators stop observing.
 */
#pragma once

// The informers on the theme's textures: a popup manager on the stage, the queue
// drawing with the world's textures and pictures, the pages' mediators and the current
// table's game for the hand reports.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "notifications/NotificationsFixture.h"
#include "notifications/view/informer/BaseNotificationPopupView.h"
#include "notifications/view/informer/BaseNotificationPopupViewMediator.h"
#include "notifications/view/messageButton/NotificationEnterView.h"
#include "notifications/view/messageButton/NotificationEnterViewMediator.h"
#include "notifications/view/page/NotificationsView.h"
#include "notifications/view/page/NotificationsViewMediator.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Bitmap.h"
#include "platform/ui/SceneAssetManager.h"
#include "support/ScaledPopupWorld.h"
#include "table/model/TableFixture.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/scene/panel/ReportsView.h"
#include "table/scene/panel/ReportsViewMediator.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PopupWorld.h"
#include "users/rewards/CollectionModel.h"
#include "video/avatar/AvatarMediator.h"

namespace qx::notifications::test {

// Reads the English locale file of the source tree into a fresh LocaleUtil. The path starts at
// QX_SOURCE_DIR, so the working directory of the test run does not matter.
inline std::unique_ptr<locale::LocaleUtil> englishTexts() {
    std::ifstream file(std::string(QX_SOURCE_DIR) + "/assets/locale/Locale_en.xml");
    std::stringstream text;
    text << file.rdbuf();
    auto texts = std::make_unique<locale::LocaleUtil>();
    texts->addLocaleText(text.str());
    return texts;
}

// Both bases are complete before this class's members and are destroyed after them, so the queue
// may hold plain pointers to base members such as numbers or to things inside world. Many
// callbacks capture this, so the object has to stay where it was constructed.
class InformerWorld : public NotificationsFixture, public qx::testing::ScaledPopupWorld {
public:
    // A second name for the base's pointer, bound to the unique_ptr itself and not to the manager
    // in it. It can therefore be bound before the constructor body calls openManager(), and it
    // shows whatever the pointer holds later.
    std::unique_ptr<theme::PopupManager>& popups = manager;
    events::EventDispatcher shared;
    std::unique_ptr<inject::MediatorMap> mediators;
    // Created empty with the object and filled in the constructor. The injector is given this same
    // shared object, so a field changed here is changed for those who inject it as well.
    std::shared_ptr<NotificationViewServices> services = std::make_shared<NotificationViewServices>();
    // The queue's single owner. The view services get a pointer to it that does not own it, so
    // resetting this member would leave them pointing at nothing.
    std::unique_ptr<NotificationService> drawn;
    int scale;
    // The current table's game, whose result log the hand reports page lists.
    table::test::TableFixture game;

    explicit InformerWorld(int atScale) : ScaledPopupWorld(atScale), scale(atScale) {
        // Fixed texts by key, with {0}, {1} and {2} as the places for values. A notification whose
        // key is not in this list, nor among those copied from the English file below, has no text
        // set by this constructor.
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
        // The table informer's tabs and the reports page in the game's own English.
        const auto english = englishTexts();
        // Eight phrases are copied one by one. Loading the whole file into texts instead could mix
        // its other phrases with the fixed ones above.
        for (const char* key : {"popups.onGameInformer.chat.caption", "popups.onGameInformer.reports.caption",
                                "reports.regular.reward", "reports.regular.rewardWithCombination",
                                "reports.tourney.kickOut", "reports.tourney.reward",
                                "common.cardCombinations.flush", "common.cardCombinations.fullHouse"}) {
            texts->setStringByTag(key, english->getPhrase(key));
        }
        openManager(texts.get());

        // The queue draws on the world's textures.
        NotificationService::Services made;
        // Everything in made has to be set before it is moved into the queue below; the avatars
        // reference points inside it and must not be used after that either.
        made.context.bus = bus;
        made.context.texts = texts;
        made.context.actions = actions;
        // The world owns its runtime, so this shared_ptr has a deleter that does nothing. With the
        // default deleter the last copy would delete an object it does not own.
        made.context.runtime = std::shared_ptr<runtime::IRuntime>(&world->runtime, [](auto*) {});
        // A function and not a pointer, so the main set is looked up at each call, unlike the
        // avatar fields below, which take its address once.
        made.context.assets = [this]() -> const ui::IAssetManager* { return &world->sets.main(); };
        // The collections service's answer: the apple is a fruit.
        made.context.collectionNameKey = [](const CollectionItemModel& item) -> std::optional<std::string> {
            return item.name() == "apple" ? std::optional<std::string>("common.collections.fruits")
                                          : std::nullopt;
        };
        auto& avatars = made.context.avatars;
        avatars.assets = &world->sets.main();
        // The cast is to a reference, so a main set of another type throws std::bad_cast here
        // instead of leaving a null pointer for later.
        avatars.textures = &dynamic_cast<ui::SceneAssetManager&>(world->sets.main()).assets();
        avatars.juggler = &world->juggler;
        avatars.runtime = &world->runtime;
        avatars.phrase = [this](const std::string& key) { return texts->getPhrase(key); };
        avatars.logger = log;
        avatars.stageHeight = world->stage.stageHeight();
        // Set before the queue exists, so the first image it asks for is already drawn by
        // picture() from the address alone.
        images->atOnce = true;
        images->draw = picture;
        made.context.images = images;
        made.context.pictures = pictureAddresses();
        made.context.me = [this]() -> std::shared_ptr<UserBaseModel> { return me(); };
        made.context.numbers = &numbers;
        made.context.numberLocale = &numberLocale;
        made.logger = log;
        drawn = std::make_unique<NotificationService>(std::move(made));
        // The kinds are registered before showDelayingNotifications(), so that call already finds
        // them all.
        registerPlayerKinds(*drawn);
        registerRewardKinds(*drawn);
        registerTourneyKinds(*drawn);
        drawn->showDelayingNotifications();

        // Again a pointer that does not own: drawn alone deletes the queue, even if the injector
        // keeps services longer.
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
        // Mediators that inject the runtime get the one settle() advances; with a different one
        // their timers would not move with the stage.
        injector.remap<runtime::IRuntime>().toValue(world->runtime);
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(popups.get(), [](auto*) {}));
        mediators = std::make_unique<inject::MediatorMap>(injector, world->runtime);
        mediators->map<NotificationsView>().toMediator<NotificationsViewMediator>();
        mediators->map<BaseNotificationPopupView>().toMediator<BaseNotificationPopupViewMediator>();
        mediators->map<NotificationEnterView>().toMediator<NotificationEnterViewMediator>();
        // The wrapper comes from the table fixture's own injector and is mapped into this one.
        // Both sides then hold the same instance, so a change of the game through game reaches the
        // reports page.
        auto current = game.injector.getInstance<table::PokerGameModelWrapper>();
        current->setPokerGameModel(game.model);
        injector.map<table::PokerGameModelWrapper>().toValue(current);
        injector.map<table::scene::ReportRowContext>().toValue(
            std::make_shared<table::scene::ReportRowContext>(
                table::scene::ReportRowContext::of(*texts, world->sets.main())));
        mediators->map<table::scene::ReportsView>().toMediator<table::scene::ReportsViewMediator>();
        injector.map<resources::IImageService>().toValue(
            std::static_pointer_cast<resources::IImageService>(images));
        mediators->map<video::Avatar>().toMediator<video::AvatarMediator>();
        // Last on purpose: a view that reaches the stage from here on finds its mediator mapping
        // and the injected values in place.
        mediators->observe(world->stage);
    }
    ~InformerWorld() override {
        // The popups go while the map still observes, so it can see their views leave the stage.
        // After stopObserving() it would no longer follow them.
        popups->closeAll(true);
        mediators->stopObserving();
    }
    // Brings layout and timers to rest. Each of the three rounds validates and then moves the
    // clock by 1100, 3300 in all; the last validation lays out what the final advance changed.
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
        // The largest sum is 0x406080 + 0x8F8F8E = 0xCFF00E, so it stays within 24 bits. The same
        // address gives the same colour within one run, but std::hash promises nothing between
        // runs or standard libraries.
        const scene::Color base = scene::Color::rgb(0x406080 + static_cast<std::uint32_t>(hash % 0x8F8F8F));
        const bool photo = url.find("photo") != std::string::npos;
        const int side = 96;
        scene::Bitmap bitmap(side, side, photo ? scene::Color::rgb(0x2A3A4A) : scene::Color::transparent());
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double dx = (x - side / 2.0) / (side / 2.0), dy = (y - side / 2.0) / (side / 2.0);
                // A photo's disc is moved up and made smaller: its centre lies at y = 48 - 0.25 *
                // 48 = 36 and its radius is 48 / 1.6 = 30 pixels. Other pictures get a centred
                // disc of radius 48.
                const double r = photo ? std::sqrt(dx * dx + (dy + 0.25) * (dy + 0.25)) * 1.6
                                       : std::sqrt(dx * dx + dy * dy);
                if (r > 1) {
                    continue;
                }
                // Brightest near the middle and darker downwards. On the full disc the centre gets
                // 1.15, the top edge 0.85 and the bottom edge 0.45.
                const double light = 1.15 - 0.5 * r - 0.2 * dy;
                auto channel = [light](std::uint8_t v) {
                    // The clamp is needed because light can exceed 1: 255 * 1.15 is about 293, and
                    // converting that straight to a byte would be undefined.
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
        // The word "photo" in the address is what makes picture() draw its photo variant.
        record.photoBig = "http://photos.example/photo_" + id + ".png";
        made->profile().setAvatarModel(&record);
        return made;
    }
    // Puts the scale into the name, so runs at different scales do not share one: name("chat") at
    // scale 2 gives "chat_2x".
    std::string name(const char* what) const { return std::string(what) + "_" + std::to_string(scale) + "x"; }
    // The informer on top of the popups.
    BaseNotificationPopupView* informer() const {
        // Null both when no popup is open and when the topmost one is of another type, so callers
        // have to check before using it.
        return popups->stack().empty() ? nullptr
                                       : dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    }
};

}  // namespace qx::notifications::test
