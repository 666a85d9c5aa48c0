/*
 * Builds the setting the profile tests run in and the handles they steer it with. Fakes for
 * images, neighbouring popups and links are mapped into an injector, the profile feature is mapped
 * over them, and mediators watch the stage on which popups appear. A test fills the user models,
 * opens the popup, taps through the stage and runs frames so that layout and timers move on. What
 * the code asked of the outside is then read from the fakes' lists and counters. Teardown follows
 * a fixed order, because views, mediators and remembered events lean on one another.
 */
#pragma once

// The profile popup on the popup frame over the real user models and the fake broker
// client, mediated as the application mediates it; avatars load through an image
// service that counts the textures it handed out and got back.

#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/ui/SceneAssetManager.h"
#include "profile/ProfileFeature.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "support/ScaledPopupWorld.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupWorld.h"
#include "users/ServerFixture.h"
#include "users/friends/UserFriendModel.h"
#include "users/rewards/UserGiftItemModel.h"
#include "video/avatar/AvatarMediator.h"

namespace qx::profile::test {

// Hands a texture for every load (at once, or on deliver() while holding) and counts
// the holds it gave and got back.
class CountingImages final : public resources::IImageService {
public:
    // The request is recorded before the choice to hold it, so loads, urls and priorities also
    // include requests that are cancelled later. Without holding, the listener is called inside
    // this call, before the caller gets control back.
    void load(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData& data, int priority) override {
        ++loads;
        urls.push_back(url);
        priorities.push_back(priority);
        if (holding) {
            waiting.push_back({url, &listener, data});
            return;
        }
        give(listener, data);
    }
    // Matches on address and listener together, so another listener waiting for the same picture
    // keeps its place. held stays as it is, because a waiting request has not been given a texture
    // yet.
    void cancel(const std::string& url, resources::ILoadImageListener& listener) override {
        std::erase_if(waiting, [&](const Waiting& w) { return w.url == url && w.listener == &listener; });
    }
    // Null and textures from elsewhere are ignored. The entry stays in textures after a return, so
    // giving the same one back twice lowers held twice and shows up as a negative count.
    void releaseTexture(const std::shared_ptr<scene::Texture>& texture) override {
        if (texture && std::find(textures.begin(), textures.end(), texture) != textures.end()) {
            --held;
        }
    }
    // The list is moved out first because a listener may ask for another picture from its
    // callback; that request goes into waiting while this loop walks now, and is served by the
    // next deliver(). clear() is there since a moved-from vector is not promised to be empty.
    void deliver() {
        auto now = std::move(waiting);
        waiting.clear();
        for (auto& w : now) {
            give(*w.listener, w.data);
        }
    }
    // A request kept back. The listener is a plain pointer that is not owned, so it must live
    // until deliver() or cancel it before it goes.
    struct Waiting {
        std::string url;
        resources::ILoadImageListener* listener;
        resources::ImageRequestData data;
    };
    int loads = 0;
    // Textures handed out less those returned; 0 means that the two balance.
    int held = 0;
    // Switching this off does not send out what already waits; that still takes a deliver().
    bool holding = false;
    // What every picture is painted with (pictures show as blanks by default).
    scene::Color fill = scene::Color::transparent();
    std::vector<Waiting> waiting;
    std::vector<std::string> urls;
    std::vector<int> priorities;
    // Keeps each texture alive for the life of the service, so a later one cannot get the same
    // address and be mistaken for it in releaseTexture().
    std::vector<std::shared_ptr<scene::Texture>> textures;

private:
    // Counted and listed before the callback, so a listener that returns the texture at once is
    // recognised and brings held back to where it was. Each call makes a new texture, even for an
    // address served before.
    void give(resources::ILoadImageListener& listener, const resources::ImageRequestData& data) {
        ++held;
        auto texture = scene::Texture::fromBitmap(scene::Bitmap(4, 4, fill), 1);
        textures.push_back(texture);
        listener.onLoadImageComplete(texture, data);
    }
};

// The popups a page opens that are not the profile's own.
class RecordingUserPopups final : public IPopupManager {
public:
    // Calls end up as text in one list, so a test compares kind, user and order together: for the
    // user "f" this adds "gifts f".
    void showPopupGiftsShop(const std::shared_ptr<UserBaseModel>& u) override {
        shown.push_back("gifts " + u->globalUserId());
    }
    void showPopupUserProfile(const std::shared_ptr<UserBaseModel>& u) override {
        shown.push_back("profile " + u->globalUserId());
    }
    // Leaves no entry, so a test cannot tell from shown whether it was called.
    void closePopupTop() override {}
    std::vector<std::string> shown;
};

// The market and the received-gift popup, as the shell would open them.
class RecordingNeighbours final : public IOutsidePopups {
public:
    // The number is added when one is given: page "coins" with 3 becomes "market coins 3", and
    // without it "market coins".
    void showMarket(const std::string& page, std::optional<int> exchange) override {
        shown.push_back("market " + page + (exchange ? " " + std::to_string(*exchange) : std::string()));
    }
    // Names both the gift and its owner, as in "gift 4 of me", so a mix-up of either is visible.
    void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift,
                          const std::shared_ptr<UserBaseModel>& owner) override {
        shown.push_back("gift " + std::to_string(gift->id()) + " of " + owner->globalUserId());
    }
    std::vector<std::string> shown;
};

using ProfileWorld = qx::testing::ScaledPopupWorld;

// Joins the popup stage with the server side from ServerFixture. The base is built first, so the
// bus, injector and texts it brings are there for the members and the constructor, and it is
// destroyed last.
class ProfileFixture : public ::testing::Test, public users::test::ServerFixture {
protected:
    ProfileWorld w;
    events::EventDispatcher shared;
    // A pointer, since it can be made only in the constructor body, once the fakes are mapped.
    std::unique_ptr<inject::MediatorMap> mediators;
    std::shared_ptr<CountingImages> images = std::make_shared<CountingImages>();
    std::shared_ptr<RecordingUserPopups> userPopups = std::make_shared<RecordingUserPopups>();
    std::shared_ptr<RecordingNeighbours> neighbours = std::make_shared<RecordingNeighbours>();
    std::shared_ptr<sdk::RecordingUrlOpener> urls = std::make_shared<sdk::RecordingUrlOpener>();
    std::shared_ptr<inject::RelaxedEventMap> relaxed = std::make_shared<inject::RelaxedEventMap>(*bus);
    // Types of the few events the constructor listens for, in order of arrival; their data is not
    // kept.
    std::vector<std::string> busEvents;

    // Steps build on one another: texts, then the popup manager that reads them, the mappings, the
    // feature over those mappings, and last the watch on the stage. A derived fixture may add
    // texts in its own constructor, since no popup is open yet.
    explicit ProfileFixture(int scale = 1) : w(scale) {
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.userProfilePopup.profile.title", "Profile"},
                 {"popups.userProfilePopup.friends.title", "Friends"},
                 {"popups.userProfilePopup.gifts.title", "Gifts"},
                 {"popups.userProfilePopup.openedProfiles.title", "Opened profiles"},
                 {"popups.userProfilePopup.blackList.title", "Black list"},
                 {"popups.userProfilePopup.friends.empty", "You have no friends yet"},
                 {"popups.userProfilePopup.friends.online", "Online"},
                 {"popups.userProfilePopup.friends.offline", "Offline"},
                 {"popups.userProfilePopup.friends.notFriend", "Request sent"},
                 {"popups.userProfilePopup.friends.messageLabel", "Message"},
                 {"popups.userProfilePopup.friends.giftsLabel", "Gift"},
                 {"popups.userProfilePopup.friends.deleteLabel", "Remove"},
                 {"popups.userProfilePopup.friends.joinLabel", "Join"},
                 {"popups.userProfilePopup.friends.loadError", "Friends could not be loaded"},
                 {"popups.userProfilePopup.openedProfiles.openedProfilesCaption", "Profiles you opened"},
                 {"popups.userProfilePopup.openedProfiles.viewersCaption", "Who opened yours"},
                 {"popups.userProfilePopup.openedProfiles.empty", "Nobody yet"},
                 {"popups.editFriendsList.removeFriend.caption", "Remove friend"},
                 {"popups.editFriendsList.removeFriend.removePromo", "End the friendship with {0}?"},
                 {"popups.editFriendsList.removeFriend.removeButton", "Remove"},
                 {"popups.editFriendsList.addFriend.caption", "Add friend"},
                 {"popups.editFriendsList.addFriend.description", "Send a friendship request?"},
                 {"popups.editFriendsList.addFriend.sendButton", "Send"},
                 {"Errors.cancelFriendship", "A social friend stays"},
                 {"Errors.notFriendSitting", "Not a friend yet"},
                 {"Errors.friendNotSitting", "Not at a table"},
                 {"Errors.boardAlreadyExists", "You are at that table"},
                 {"popups.userProfilePopup.profile.online", "Online"},
                 {"popups.userProfilePopup.profile.offline", "Offline"},
                 {"popups.userProfilePopup.profile.notFriend", "Request sent"},
                 {"popups.userProfilePopup.loadError", "Could not load"},
                 {"popups.userProfilePopup.profile.statistic.vipPad", "VIP"},
                 {"popups.userProfilePopup.profile.statistic.popularityPad", "Popularity"},
                 {"popups.userProfilePopup.profile.statistic.playCounterPad", "Hands played"},
                 {"popups.userProfilePopup.profile.statistic.winPercentPad", "Wins"},
                 {"popups.userProfilePopup.profile.statistic.combinationPad", "Best hand"},
                 {"popups.userProfilePopup.profile.statistic.maxWinPad", "Biggest win"},
                 {"popups.userProfilePopup.profile.statistic.vipExpirationDateTime", "until {0} {1}"},
                 {"popups.userProfilePopup.profile.statistic.vipExpirationTime", "until {0}"},
                 {"common.cardCombinations.highCard", "High card"},
                 {"common.cardCombinations.straightFlush", "Straight flush"},
                 {"common.cardCombinations.onePair", "One pair"},
                 {"popups.unlockUserSocial.caption", "Open profile"},
                 {"popups.unlockUserSocial.warning", "Open the social profile for"},
                 {"popups.unlockUserSocial.vipWarning", "Free for VIP players"},
                 {"popups.unlockUserSocial.unlockButtonLabel", "Open"},
                 {"popups.unlockUserSocial.buyButtonLabel", "Buy coins"},
             }) {
            texts->setStringByTag(key, text);
        }
        auto environment = w.environment();
        environment.locale = texts.get();
        // Made anew so that the popups read the test's texts, and given its root again. This has
        // to come before the manager is mapped below, as the injector gets the bare pointer and
        // would be left with a dead one.
        w.manager = std::make_unique<theme::PopupManager>(environment);
        w.manager->setRoot(w.layer);
        me()->setGlobalUserId("me");
        injector.map<resources::IImageService>().toValue(images);
        injector.map<IPopupManager>().toValue(userPopups);
        injector.map<IOutsidePopups>().toValue(neighbours);
        injector.map<sdk::IUrlOpener>().toValue(urls);
        // The world owns the manager through its own pointer, so this shared one has a deleter
        // that does nothing; a normal one would destroy the manager twice.
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
        injector.map<table::ITableCriteriaFactory>().toValue(std::make_shared<table::TableCriteriaFactory>());
        injector.map<inject::RelaxedEventMap>().toValue(relaxed);
        injector.map<events::IEventDispatcher>().toValue(shared);
        relaxed->rememberEvent(ApplicationEvent::CREATE_GAME);

        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        // The callback fills in what the feature cannot find by itself: the assets, timers, logger
        // and picture addresses of this test world.
        mapFeature(injector, *mediators, [this](inject::Injector&, ProfileServices& services) {
            services.assets = w.environment().assets;
            services.avatars.assets = &w.world->sets.main();
            // A cast to a reference, so a manager of another type throws at set-up and does not
            // leave a null pointer for later.
            services.avatars.textures = &dynamic_cast<ui::SceneAssetManager&>(w.world->sets.main()).assets();
            services.avatars.juggler = &w.world->juggler;
            services.avatars.runtime = &w.world->runtime;
            services.avatars.logger = log;
            // Captures its own copy of the texts pointer, so the function does not depend on the
            // fixture's member.
            services.avatars.phrase = [t = texts](const std::string& key) { return t->getPhrase(key); };
            // Returns a function that keeps copies of folder and suffix, because it is called long
            // after this block has ended. With "gifts/" and "_150.png" the name "rose" gives a
            // path ending in gifts/rose_150.png.
            const auto address = [](std::string folder, std::string suffix) {
                return [folder, suffix](std::string_view name) {
                    return "http://assets.example/" + folder + std::string(name) + suffix;
                };
            };
            // Filled by position: gifts, achievements small and big, collections small and big.
            // Swapping two entries compiles and silently sends pages to the wrong pictures.
            services.pictures = {address("gifts/", "_150.png"), address("achievements/", "_150.png"),
                                 address("achievements/", "_256.png"), address("collections/", "_150.png"),
                                 address("collections/", "_256.png")};
        });
        mediators->map<video::Avatar>().toMediator<video::AvatarMediator>();
        // Comes after the mappings and before any popup is shown, so the views find their
        // mediators in place.
        mediators->observe(w.world->stage);
        for (const char* type : {"open_private_chat_popup", ApplicationEvent::GOTO_FRIEND_TABLE,
                                 "send_respect", "unlock_social_profile"}) {
            bus->addEventListener(type, [this](events::Event& e) { busEvents.push_back(e.type()); });
        }
    }
    // Popups are closed and the pool emptied while the mediators still watch the stage, so they
    // can let go of their views; after that the watch ends.
    ~ProfileFixture() override {
        w.manager->closeAll(true);
        w.manager->clearPool();
        mediators->stopObserving();
        // The remembered events go while the bus they listen on is still there.
        injector.unmap<ProfileServices>();
        injector.unmap<inject::RelaxedEventMap>();
        // Unmapping is not enough, since this member shares ownership of the map. It is dropped
        // here because the bus belongs to the base and outlives this destructor.
        relaxed.reset();
    }

    // The signed-in player's balances as loaded at start-up.
    void setMyCurrencies(std::vector<Currency> list) {
        me()->currenciesModel().onGetUserCurrencyComplete(&list);
    }

    // Without a page the popup is left to choose its own first one. The frames give it its layout
    // before the reference is returned; the reference must not be kept past the closing of the
    // popup.
    PopupUserProfile& open(const std::shared_ptr<UserBaseModel>& user, std::optional<std::string> page = {}) {
        w.manager->showPopup(theme::PopupClass::of<PopupUserProfile>(),
                             UserProfilePopupData{user, std::move(page)});
        frames();
        return *profile();
    }
    // Asks the manager each time, so it follows a popup that was closed and opened again. Null
    // when there is none of this type.
    PopupUserProfile* profile() {
        return dynamic_cast<PopupUserProfile*>(
            w.manager->getPopup(theme::PopupClass::of<PopupUserProfile>()));
    }
    // Layout is settled before the clocks move, so timers see current sizes, and again after, so
    // their changes can be read. There are two clocks, the popup world's and the server side's,
    // and both move by 16 a round: 3 rounds make 48.
    void frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            w.world->toolkit->validateNow();
            w.world->runtime.advance(16);
            runtime.advance(16);
            w.world->toolkit->validateNow();
        }
    }
    // The touch goes through the stage and not to the node's handler, so a node that is hidden or
    // covered does not get it as a player's would not. The node must be laid out already, as its
    // centre comes from its size. Start and end share one point, so there is no drag. No frames
    // run here; call frames() to see the effect.
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
    }
    // A friend whose avatar record is here, with a photo to load.
    std::shared_ptr<UserFriendModel> friendOf(const std::string& id, bool online, int tableId = 0,
                                              bool confirmed = true, bool isSocial = false,
                                              bool ready = true) {
        // The user is shared with other parts of a test that ask for the same id. With ready =
        // false no avatar record is set, which leaves a friend whose data has yet to come.
        auto user = users()->getOrCreateUserBaseModel(id);
        if (ready) {
            UserAvatarContract record;
            record.globalUserId = id;
            record.nickName = "Player " + id;
            record.photoBig = "http://assets.example/photos/" + id + ".png";
            record.pokerLevel = 7;
            user->profile().setAvatarModel(&record);
        }
        user->setIsOnline(online);
        auto entry = std::make_shared<UserFriendModel>(user);
        entry->setIsSocial(isSocial);
        // A tableId of 0 means that the friend is not at a table.
        if (tableId > 0) {
            UserTableModel table;
            table.globalUserId = id;
            table.gameType = "REGULAR";
            table.tableId = tableId;
            table.tableName = "Arena";
            table.minBlind = 25000;
            entry->changeTable(table);
        }
        // confirmed matters for poker friends alone; a social friend is added without it.
        if (isSocial) {
            me()->addSocialFriend(entry);
        } else {
            me()->addPokerFriend(entry, confirmed);
        }
        return entry;
    }
};

}  // namespace qx::profile::test
