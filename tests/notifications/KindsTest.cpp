/*
 * Drives notifications of many kinds through the fixture's queue and checks what the player would
 * see and what a tap or button sets off. A test adds a notification, lets its picture or avatar
 * arrive if it waits for one, draws it into a StubRow, and then reads its texts or triggers its
 * controls. The outcome is read from the fixture's shared recorders: queue counts, actions->done,
 * images, events and sounds. These carry over within a test, so loops reset the ones they compare
 * before the next case.
 */
#include "NotificationsFixture.h"
#include "rewards/model/respects/RespectRecords.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "users/currency/Currency.h"
#include "users/records/UserContracts.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx::notifications::test {

namespace {

using K = NotificationKind;

// The text with the slots no value filled left empty.
std::string filled(std::string text) {
    // Searching again from the start after each erase also catches a slot that occurs twice, and
    // the loop ends because the text gets shorter every time. The 3 is the length of a slot such
    // as "{0}". For example, "key|1|{1}|{2}" becomes "key|1||".
    for (const char* slot : {"{0}", "{1}", "{2}"}) {
        for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot)) {
            text.erase(at, 3);
        }
    }
    return text;
}

class KindsTest : public NotificationsFixture {
public:
    // Sets up the texts and the achievement bundle before the queue is released, so that they are
    // in place for whatever a test adds.
    KindsTest() {
        // Every key reads "key|{0}|{1}|{2}", so the table sees keys and values at once.
        for (const char* key : {"notifications.askForFriendship.caption",
                                "notifications.askForFriendship.description",
                                "notifications.applicationConfirmedFriend.caption",
                                "notifications.applicationConfirmedFriend.description",
                                "notifications.privateMessage.caption",
                                "notifications.privateMessage.description",
                                "notifications.respectReceived.caption",
                                "notifications.respectReceived.description",
                                "notifications.openedUserSocial.caption",
                                "notifications.openedUserSocial.description",
                                "notifications.openedApplicationUserSocial.caption",
                                "notifications.openedApplicationUserSocial.description",
                                "notifications.giftReceived.caption",
                                "notifications.giftReceived.description",
                                "notifications.giftReceived.descriptionPrivate",
                                "notifications.giftReceived.descriptionAnonymous",
                                "notifications.newAchievement.caption",
                                "achievement.step",
                                "notifications.newCollectionItem.caption",
                                "notifications.newCollectionItem.description",
                                "notifications.newFullCollection.caption",
                                "notifications.newFullCollection.description",
                                "notifications.nextLevel.caption",
                                "notifications.nextLevel.description",
                                "notifications.visitBonus.caption",
                                "notifications.visitBonus.description",
                                "popups.mobileInstallAward.caption",
                                "popups.mobileInstallAward.description",
                                "notifications.vipBonus.caption",
                                "notifications.vipBonus.description",
                                "notifications.buyVip.caption",
                                "notifications.buyVip.description",
                                "notifications.obtainCurrency.caption",
                                "notifications.obtainCurrency.description",
                                "notifications.socialAuthGuest.caption",
                                "notifications.socialAuthGuest.description"}) {
            texts->setStringByTag(key, std::string(key) + "|{0}|{1}|{2}");
        }
        // These texts are inserted as values into other texts, so they get plain words instead of
        // the "key|..." pattern. An expected string then shows clearly which slot a value landed
        // in.
        texts->setStringByTag("common.collectionItems.cup", "Cup");
        texts->setStringByTag("collections.sport", "Sport");
        texts->setStringByTag("achievement.title", "Title {0}");
        texts->setStringByTag("common.gifts.Rose", "Red ROSE");
        // Type 2 is the one achievement type the player has a bundle for. The tests rely on it
        // twice: a step with typeId 2 finds its picture name "flush" here, and a step with typeId
        // 9 finds nothing.
        const std::vector<std::shared_ptr<AchievementsBundle>> bundles = {
            std::make_shared<AchievementsBundle>(2, "typeFlush", "flush",
                                                 std::vector<std::shared_ptr<AchievementModel>>{})};
        me()->achievementsModel().onGetUserAchievementsComplete(&bundles);
        // Takes the queue out of its holding state, so that tests find an added notification in
        // the list as soon as it is ready.
        queue->showDelayingNotifications();
    }
};

TEST_F(KindsTest, EachKindShowsItsKeysAndValues) {
    const std::string longNick = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    // The first 20 letters, A to T, followed by three dots. The cases below use it where a nick is
    // shortened, and longNick where the friendship kinds show the nick in full.
    const std::string cut = "ABCDEFGHIJKLMNOPQRST...";
    auto ann = user("ann", longNick);
    auto entry = std::make_shared<UserFriendModel>(ann);
    auto gift = std::make_shared<UserGiftItemModel>(1, "Rose", "rose", 0);
    // This value selects the "descriptionPrivate" text among the gift descriptions registered in
    // the constructor.
    gift->visibility = 1;
    // Pictures are answered during addNotification, so the picture kinds can be listed without a
    // separate answer step in the loop.
    images->atOnce = true;
    // The step's fields meet in one line of text: progressId 4 turns "Title {0}" into "Title IV.
    // ", which fills the first slot of "achievement.step", and goalCount 10 fills the second.
    auto step = std::make_shared<AchievementModel>();
    step->typeId = 2;
    step->progressId = 4;
    step->description = "achievement.step";
    step->caption = "achievement.title";
    step->goalCount = 10;
    // The item names its own key; the description names the collection that holds it.
    auto item = std::make_shared<CollectionItemModel>(1, "cup", "cup", "collections.items.cup");
    // Maps an item to the text key of the collection that holds it. The key resolves to "Sport",
    // the second value of the item's description.
    collectionOfItem["cup"] = "collections.sport";
    // The three numbers fill the slots of the VIP bonus description in this order, giving
    // "|5000|2|7".
    vip = VipPrivileges{5000, 2, 7};
    auto level = std::make_shared<const rewards::LevelConfigModel>(rewards::LevelConfigModel{7, 0, {}});
    struct Case {
        const char* kind;
        NotificationValues values;
        // Passed as the third argument of addNotification. With true the notification first goes
        // through preparation, which can wait for a picture or an avatar record, and is listed
        // only afterwards.
        bool prepared;
        std::string caption;
        std::string description;
    };
    // The expected strings are written after filled() has removed the unused slots, so two bars
    // with nothing between them mean that no value was given. The gift case shows several rules at
    // once: the sender's nick is cut, and "Red ROSE" is put into lower case. The visit bonus
    // passes a null Currency on purpose and must still show its texts.
    const std::vector<Case> cases = {
        {K::ASK_OUR_FRIENDSHIP,
         {entry},
         true,
         "notifications.askForFriendship.caption|||",
         "notifications.askForFriendship.description|" + longNick + "||"},
        {K::APPLICATION_CONFIRMED,
         {entry},
         true,
         "notifications.applicationConfirmedFriend.caption|||",
         "notifications.applicationConfirmedFriend.description|" + longNick + "||"},
        {K::PRIVATE_MESSAGE,
         {ann},
         true,
         "notifications.privateMessage.caption|1||",
         "notifications.privateMessage.description|" + cut + "||"},
        {K::RESPECT_RECEIVED,
         {ann, rewards::GameRespectsContract{"ann", "me", 3}},
         true,
         "notifications.respectReceived.caption|1||",
         "notifications.respectReceived.description|" + cut + "|5|"},
        {K::ON_OPEN_USER_SOCIAL,
         {ann},
         true,
         "notifications.openedUserSocial.caption|" + cut + "||",
         "notifications.openedUserSocial.description|4||"},
        {K::OUR_SOCIAL_PROFILE_UNLOCKED,
         {ann},
         true,
         "notifications.openedApplicationUserSocial.caption|||",
         "notifications.openedApplicationUserSocial.description|" + cut + "|4|"},
        {K::GIFT_RECEIVED,
         {ann, gift},
         true,
         "notifications.giftReceived.caption|||",
         "notifications.giftReceived.descriptionPrivate|" + cut + "|red rose|"},
        {K::NEW_ACHIEVEMENT,
         {step},
         true,
         "notifications.newAchievement.caption|||",
         "achievement.step|Title IV. |10|"},
        {K::ON_COLLECTION_ITEM,
         {item},
         true,
         "notifications.newCollectionItem.caption|||",
         "notifications.newCollectionItem.description|Cup|Sport|"},
        {K::NEW_LEVEL,
         {level},
         false,
         "notifications.nextLevel.caption|||",
         "notifications.nextLevel.description|7||"},
        {K::VISIT_BONUS,
         {std::shared_ptr<Currency>()},
         false,
         "notifications.visitBonus.caption|||",
         "notifications.visitBonus.description|||"},
        {K::MOBILE_INSTALL,
         {std::make_shared<Currency>(Currency{0, 500})},
         false,
         "popups.mobileInstallAward.caption|||",
         "popups.mobileInstallAward.description|||"},
        {K::VIP_BONUS,
         {},
         false,
         "notifications.vipBonus.caption|||",
         "notifications.vipBonus.description|5000|2|7"},
        {K::BUY_VIP,
         {UserVIPContract{}},
         false,
         "notifications.buyVip.caption|||",
         "notifications.buyVip.description|||"},
        {K::OBTAIN_CURRENCY,
         {},
         false,
         "notifications.obtainCurrency.caption|||",
         "notifications.obtainCurrency.description|||"},
        {K::SOCIAL_AUTH_GUEST,
         {},
         false,
         "notifications.socialAuthGuest.caption|||",
         "notifications.socialAuthGuest.description|||"},
    };
    for (const auto& c : cases) {
        queue->addNotification(c.kind, c.values, c.prepared);
        // Stops the test here if nothing was listed, because at(0) below needs an entry.
        ASSERT_EQ(queue->count(), 1u) << c.kind;
        StubRow row;
        drawAt(at(0), row);
        EXPECT_EQ(at(0).kind(), c.kind);
        EXPECT_EQ(filled(at(0).captionText()), c.caption) << c.kind;
        EXPECT_EQ(filled(at(0).descriptionText()), c.description) << c.kind;
        // Each case must find an empty queue, since the loop reads at(0) and expects a count of 1.
        // The release is repeated after the clear so that the next case starts from the state the
        // constructor set up.
        queue->clear();
        queue->showDelayingNotifications();
    }
    runtime.advance(20);
}

TEST_F(KindsTest, AFriendshipRequestDeclinesOnceWhicheverWayItIsRefused) {
    struct Case {
        const char* how;
        // The complete list of actions expected. Comparing whole lists also catches an answer that
        // is sent twice, for instance once by the button and again by the removal it causes.
        std::vector<std::string> done;
    };
    const std::vector<Case> cases = {{"yes", {"accept ann"}},
                                     {"no", {"decline ann"}},
                                     {"remove", {"decline ann"}},
                                     {"swipe", {"decline ann"}},
                                     {"withdrawn", {}}};
    for (const auto& c : cases) {
        actions->done.clear();
        queue->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(user("ann"))}, true);
        StubRow row;
        // The reference is good only until the notification leaves the queue, which happens in
        // every branch below, so nothing after the branches uses it.
        Notification& n = at(0);
        drawAt(n, row);
        const std::string how = c.how;
        if (how == "yes") {
            n.okButton()->triggered().emit();
        } else if (how == "no") {
            n.cancelButton()->triggered().emit();
        } else if (how == "remove") {
            n.removeButton()->triggered().emit();
        } else if (how == "swipe") {
            // Stands for the row having been swiped away. That counts as a refusal, just like the
            // cancel and remove buttons.
            n.hiden();
        } else {
            // The queue itself drops the request here, without the player having chosen anything,
            // so neither an accept nor a decline may be recorded.
            queue->removeNotification(n);
        }
        EXPECT_EQ(queue->count(), 0u) << how;
        EXPECT_EQ(actions->done, c.done) << how;
        runtime.advance(20);
    }
}

TEST_F(KindsTest, TapsActOnlyWhileTheRowRestsAndThePrivateMessageLeavesBeforeTheChatOpens) {
    auto ann = user("ann");
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    StubRow row;
    drawAt(at(0), row);
    // With this flag off the row does not count as resting, so the tap must be ignored: no action
    // is recorded and the notification stays listed.
    row.swipe = false;
    at(0).tap();
    EXPECT_TRUE(actions->done.empty());
    EXPECT_EQ(queue->count(), 1u);

    row.swipe = true;
    // A count this test cannot produce, so the later check for 0 also proves that the listener
    // ran.
    std::size_t countAtChat = 99;
    // Takes the count at the moment the removal is announced. It must already be 0, which means
    // the queue drops the entry first and dispatches the event after that.
    bus->addEventListener(NotificationEvent::REMOVE_NOTIFICATION,
                          [&](events::Event&) { countAtChat = queue->count(); });
    at(0).tap();
    EXPECT_EQ(actions->done, (std::vector<std::string>{"chat ann"}));
    EXPECT_EQ(countAtChat, 0u);
    EXPECT_EQ(queue->count(), 0u);

    queue->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(ann)}, true);
    // The same row is used again with swipe still on, so this tap is accepted.
    drawAt(at(0), row);
    at(0).tap();
    EXPECT_EQ(actions->done.back(), "profile ann");
    EXPECT_EQ(queue->count(), 1u) << "a friendship request stays after its avatar tap";
    runtime.advance(20);
}

TEST_F(KindsTest, RespectsOfOneSenderCountUpAndADrawnCaptionFollows) {
    auto ann = user("ann"), bob = user("bob");
    // The first respect is listed and drawn before the second one arrives, so the check at the end
    // covers a caption that has to change after it was drawn.
    queue->addNotification(K::RESPECT_RECEIVED, {ann, rewards::GameRespectsContract{"ann", "me", 1}}, true);
    StubRow row;
    drawAt(at(0), row);
    queue->addNotification(K::RESPECT_RECEIVED, {ann, rewards::GameRespectsContract{"ann", "me", 2}}, true);
    queue->addNotification(K::RESPECT_RECEIVED, {bob, rewards::GameRespectsContract{"bob", "me", 1}}, true);
    // Ann's two respects share one entry and Bob's gets its own, which makes two entries from
    // three additions.
    EXPECT_EQ(queue->count(), 2u);
    // Newer entries stand in front, so Ann's is at index 1 behind Bob's. The caption counts
    // respects received and does not add up the contracts' last values: it reads 2, not 1 + 2 = 3.
    EXPECT_EQ(filled(at(1).captionText()), "notifications.respectReceived.caption|2||");
}

// The collection notices: an item names the collection that holds it (none known: blank),
// and a completed collection opens the own profile on the collections page at that collection.
TEST_F(KindsTest, CollectionNoticesNameAndOpenTheirCollection) {
    images->atOnce = true;
    texts->setStringByTag("common.collectionItems.vase", "Vase");
    struct Case {
        const char* item;
        const char* collection;
        std::string description;
    };
    for (const Case& c :
         {Case{"cup", "collections.sport", "notifications.newCollectionItem.description|Cup|Sport|"},
          Case{"vase", nullptr, "notifications.newCollectionItem.description|Vase||"}}) {
        // The map belongs to the fixture, so it is emptied to keep the cup's entry out of the
        // vase's case.
        collectionOfItem.clear();
        // A null collection leaves the map without an entry for the item, which is how the unknown
        // collection is produced. The description then keeps its second slot blank: "|Vase||".
        if (c.collection) {
            collectionOfItem[c.item] = c.collection;
        }
        queue->addNotification(K::ON_COLLECTION_ITEM,
                               {std::make_shared<CollectionItemModel>(
                                   1, c.item, c.item, std::string("collections.items.") + c.item)},
                               true);
        ASSERT_EQ(queue->count(), 1u) << c.item;
        StubRow row;
        drawAt(at(0), row);
        EXPECT_EQ(filled(at(0).descriptionText()), c.description) << c.item;
        queue->clear();
        queue->showDelayingNotifications();
    }

    auto sport = std::make_shared<CollectionModel>(
        4, "sport",
        std::vector<std::shared_ptr<CollectionItemModel>>{
            std::make_shared<CollectionItemModel>(1, "cup", "cup", "collections.items.cup")});
    // The collection has two names with different uses: this text key gives the "Sport" shown in
    // the description, while the plain name "sport" is what the tap passes on to the profile.
    sport->nameLocaleId = "collections.sport";
    queue->addNotification(K::ON_COLLECTION_FULL, {sport}, false);
    ASSERT_EQ(queue->count(), 1u);
    StubRow row;
    drawAt(at(0), row);
    EXPECT_EQ(filled(at(0).descriptionText()), "notifications.newFullCollection.description|Sport||");
    at(0).tap();
    // The earlier cases were never tapped, so this list holds just the one action, although done
    // was not reset.
    EXPECT_EQ(actions->done, (std::vector<std::string>{"profile me collections.caption sport"}));
    // Unlike a friendship request, this notice is gone after its tap.
    EXPECT_EQ(queue->count(), 0u);
    runtime.advance(20);
}

TEST_F(KindsTest, PictureKindsShowOnlyOnceTheirPictureArrivedAndAMissingOneShowsNothing) {
    auto step = std::make_shared<AchievementModel>();
    step->typeId = 2;
    step->caption = "achievement.title";
    struct Case {
        const char* kind;
        NotificationValues values;
        // The one picture address the kind must ask for. It is built from the gift's or item's own
        // name, but for an achievement from the name in its type's bundle: typeId 2 leads to
        // "flush".
        std::string address;
    };
    const std::vector<Case> cases = {
        {K::GIFT_RECEIVED,
         {user("ann"), std::make_shared<UserGiftItemModel>(1, "Rose", "rose", 0)},
         "http://assets.example/gifts/rose_300.png"},
        {K::NEW_ACHIEVEMENT, {step}, "http://assets.example/achievements/flush_256.png"},
        {K::ON_COLLECTION_ITEM,
         {std::make_shared<CollectionItemModel>(1, "cup", "cup", "collections.sport")},
         "http://assets.example/collections/cup_150.png"},
    };
    for (const auto& c : cases) {
        // The arriving picture comes first. Its round ends by emptying the queue, so the failing
        // round that follows can expect a count of 0.
        for (const bool arrives : {true, false}) {
            // The recorders keep filling across rounds. Without these resets the checks for
            // exactly one request, and for no event or sound, would see the previous round's
            // entries.
            images->asked.clear();
            events.clear();
            sounds.clear();
            queue->addNotification(c.kind, c.values, true);
            EXPECT_EQ(images->asked, (std::vector<std::string>{c.address})) << c.kind;
            // The request is out but not answered, so the notification is still preparing and must
            // not be listed.
            EXPECT_EQ(queue->count(), 0u) << c.kind;
            images->answer(arrives);
            if (!arrives) {
                EXPECT_EQ(queue->count(), 0u) << c.kind << ": a picture that cannot be had";
                EXPECT_EQ(queue->preparingCount(), 0u) << c.kind;
                EXPECT_TRUE(events.empty()) << c.kind;
                EXPECT_TRUE(sounds.empty()) << c.kind;
                // Nothing was listed in this round, so there is no row to draw and no picture to
                // release.
                continue;
            }
            ASSERT_EQ(queue->count(), 1u) << c.kind;
            StubRow row;
            drawAt(at(0), row);
            ASSERT_NE(at(0).texture(), nullptr) << c.kind;
            EXPECT_EQ(at(0).iconSquare()->numChildren(), 1u) << c.kind << ": the picture in its frame";
            // The release counter runs on over all rounds, so it is read just before the clear.
            // Exactly one more release must follow: none would keep the picture held, and two
            // would give back a hold that was not taken.
            const int released = images->released;
            queue->clear();
            EXPECT_EQ(images->released, released + 1) << c.kind << ": the picture's hold goes back";
            queue->showDelayingNotifications();
        }
    }
    // An address the image service already failed on answers at once.
    images->missing.push_back("http://assets.example/collections/vase_150.png");
    queue->addNotification(K::ON_COLLECTION_ITEM,
                           {std::make_shared<CollectionItemModel>(2, "vase", "vase", "collections.sport")},
                           true);
    // No answer is given in this part. The failure is already known when the notification is
    // added, so it must be dropped within that call and leave nothing preparing.
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(queue->preparingCount(), 0u);
    runtime.advance(20);
}

TEST_F(KindsTest, AGiftWaitsForItsPictureThenItsSendersAvatarRecord) {
    // The last argument leaves Ann without an avatar record, so the gift has two things to wait
    // for.
    auto ann = user("ann", "Ann", false);
    auto gift = std::make_shared<UserGiftItemModel>(1, "Rose", "rose", 0);
    queue->addNotification(K::GIFT_RECEIVED, {ann, gift}, true);
    // This record arrives too early and must not count towards the gift. The same call after the
    // picture is the one that gets it listed.
    avatarLoaded(ann);
    EXPECT_EQ(queue->count(), 0u) << "the avatar record is asked for only after the picture";
    images->answer();
    EXPECT_EQ(queue->count(), 0u);
    avatarLoaded(ann);
    EXPECT_EQ(queue->count(), 1u);

    // A step of an achievement type the player has no bundle of shows nothing.
    auto step = std::make_shared<AchievementModel>();
    // The player's only bundle has type 2, so type 9 leads to no picture name and no picture is
    // asked for.
    step->typeId = 9;
    images->asked.clear();
    queue->addNotification(K::NEW_ACHIEVEMENT, {step}, true);
    EXPECT_TRUE(images->asked.empty());
    // The one entry is the gift from above; the achievement step added nothing.
    EXPECT_EQ(queue->count(), 1u);
    EXPECT_EQ(queue->preparingCount(), 0u);
    runtime.advance(20);
}

TEST_F(KindsTest, ASignOutWhileAGiftPictureLoadsLeavesNothingForTheNextPlayer) {
    auto gift = std::make_shared<UserGiftItemModel>(1, "Rose", "rose", 0);
    queue->addNotification(K::GIFT_RECEIVED, {user("ann"), gift}, true);
    ASSERT_EQ(images->waiting.size(), 1u);
    // Clearing must also reach notifications that are not listed yet: the picture request is
    // cancelled and no longer waits.
    queue->clear();
    EXPECT_EQ(images->cancelled, (std::vector<std::string>{"http://assets.example/gifts/rose_300.png"}));
    EXPECT_TRUE(images->waiting.empty());
    // Releasing the queue again makes the next check meaningful, because a late gift could
    // otherwise be missing from the list merely by being held.
    queue->showDelayingNotifications();
    images->answer();
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_TRUE(sounds.empty());
    runtime.advance(20);
}

}  // namespace

}  // namespace qx::notifications::test
