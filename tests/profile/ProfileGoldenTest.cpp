// Pictures of the profile's pages and popups on the theme's textures, as a player sees
// them. Set QX_UPDATE_GOLDEN=1 to write them afresh.
#include "ProfileFixture.h"
#include "chat/service/IChatBlackListService.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/collections/CollectionViewListItemRenderer.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevel.h"
#include "profile/view/screenshot/PopupScreenshotView.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"
#include "support/Golden.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/SidePanelIcons.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile::test {
namespace {

using nlohmann::json;

// At each scale set: 1x pictures carry no suffix, the others "_2x" and "_3x".
class ProfileGoldenTest : public ProfileFixture, public ::testing::WithParamInterface<int> {
protected:
    // The base gets the scale before anything is drawn. The fill makes pictures visible in the
    // snapshots, where the default would leave them blank, and the texts are those that only the
    // pictures need.
    ProfileGoldenTest() : ProfileFixture(GetParam()) {
        images->fill = scene::Color::rgb(0xd9a441);
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.userProfilePopup.gifts.empty", "No gifts yet."},
                 {"popups.userProfilePopup.blackList.empty", "Your black list is empty."},
                 {"popups.userProfilePopup.collections.title", "Collections"},
                 {"popups.userProfilePopup.achievements.title", "Achievements"},
                 {"popups.userProfilePopup.collections.exchange", "Exchange"},
                 {"popups.userProfilePopup.collections.exchangeCost", "Reward for the collection:"},
                 {"common.collections.fruits", "Fruits"},
                 {"common.collectionItems.apple0", "Apple"},
                 {"common.achievements.caption.typeWinner", "Winner {0}"},
                 {"common.achievements.description.typeWinner.id1", "{0}Win {1} hands."},
                 {"popups.achievementItem.complete", "Complete!"},
                 {"popups.achievementItem.reward", "Reward:"},
                 {"view.gameSidePanel.screenshot", "Screenshot"},
                 {"popups.userProfilePopup.friends.inviteFriends.caption", "Invite friends"},
                 {"popups.userProfilePopup.friends.inviteFriends.description",
                  "Invite your friends to the game and get chips for every friend who joins!"},
             }) {
            texts->setStringByTag(key, text);
        }
    }
    // Fixed figures, so that the pictures come out the same on each run: 41 wins in 180 games is
    // about 22.8 %, and the balances cover the three currencies 0, 3 and 5.
    void seatMe() {
        me()->setNickName("Marta");
        me()->setPokerLevel(12);
        setMyCurrencies({{0, 125000}, {3, 40}, {5, 6}});
        me()->updateAvailableRespectsAmount(3);
        me()->profile().setGamesWon(41);
        me()->profile().setGamesPlayed(180);
    }
    // Opens the popup first and answers afterwards, in the order profile, balances, online state,
    // amount. No frames run after the answers; the caller has to let the page take them in.
    void strangerLoaded(const std::string& id, bool online) {
        open(users()->getOrCreateUserBaseModel(id));
        json profile = {
            {"globalUserId", id}, {"nickName", "Nick " + id}, {"reputation", 1},           {"gamesPlayed", 3},
            {"gamesWon", 1},      {"maxWin", 1500000},        {"bestCombo", "7,8,9,10,11"}};
        answer(-1, {{"profile", profile}});
        answer(-1, {{"userCurrency", {{"0", 25000}, {"3", 7}}}});
        answer(-1, {{"globalUserId", id}, {"isOnline", online}});
        answer(-1, {{"amount", 1234567}});
    }
    // Unlike the page test's helper, it gives every collection the same name and asks for held
    // each time. With each = 1 and held = 3 the amounts are 1, 1, 1, 0, 0.
    static std::shared_ptr<CollectionModel> collectionOf(int id, std::uint32_t each, int held) {
        std::vector<std::shared_ptr<CollectionItemModel>> items;
        for (int i = 0; i < 5; ++i) {
            auto item = std::make_shared<CollectionItemModel>(i, "apple" + std::to_string(i), "apple", "");
            item->setAmount(i < held ? each : 0);
            items.push_back(item);
        }
        auto collection = std::make_shared<CollectionModel>(id, "fruits", items);
        collection->nameLocaleId = "common.collections.fruits";
        collection->currency = Currency{0, 5000};
        return collection;
    }
    // Two levels with goals 100 and 500, so progress picks the state shown: 35 is below the first
    // goal, 120 is past it with 500 ahead, and 900 is past both.
    static std::shared_ptr<AchievementsBundle> bundleAt(double progress, int id) {
        std::vector<std::shared_ptr<AchievementModel>> levels;
        for (const auto& [level, goal] : std::vector<std::pair<int, double>>{{1, 100}, {2, 500}}) {
            auto model = std::make_shared<AchievementModel>();
            model->progressId = level;
            model->caption = "common.achievements.caption.typeWinner";
            model->description = "common.achievements.description.typeWinner.id1";
            model->goalCount = goal;
            model->reward = {{0, 5000}, {3, 2}};
            levels.push_back(model);
        }
        auto bundle = std::make_shared<AchievementsBundle>(id, "typeWinner", "winner", levels);
        bundle->setProgress(progress);
        return bundle;
    }
};

// One test walks through all the pictures on the same player, so what a case changes in the models
// stays for those after it. The free unlock, for one, leaves the player a VIP with none of
// currency 3. Place a new case with that in mind.
TEST_P(ProfileGoldenTest, PagesAndPopups) {
    seatMe();
    // Used twice below: as the seated friend's page and as the user whose profile is to be
    // unlocked.
    friendOf("f", true, 7);
    std::vector<std::shared_ptr<UserGiftItemModel>> gifts;
    for (int i = 0; i < 6; ++i) {
        auto gift = std::make_shared<UserGiftItemModel>(i, "gift", "rose", 24);
        gift->setId(i + 1);
        gifts.push_back(gift);
    }
    // Gifts, achievements and collections are put in before any page opens, so the pages have
    // their content from the start.
    me()->giftsModel().onGetUserGiftsComplete(&gifts);
    std::vector<std::shared_ptr<AchievementsBundle>> achievements{bundleAt(35, 1), bundleAt(120, 2),
                                                                  bundleAt(900, 3)};
    me()->achievementsModel().onGetUserAchievementsComplete(&achievements);
    // The first is complete twice over, the second has three of five items, so one picture shows
    // both kinds of row.
    std::vector<std::shared_ptr<CollectionModel>> collections{collectionOf(1, 2, 5), collectionOf(2, 1, 3)};
    me()->collectionsModel().onGetUserCollectionsComplete(&collections);
    // Sets the three things the cases vary: VIP, free openings left and the amount of currency 3.
    // The profile is opened first, so the unlock popup is pictured on top of it.
    const auto unlockWith = [this](bool vip, std::uint32_t free, double coins) {
        me()->setIsVIP(vip);
        me()->setAvailableProfileCount(free);
        setMyCurrencies({{0, 125000}, {3, coins}, {5, 6}});
        open(me());
        w.manager->showPopup(theme::PopupClass::of<PopupUnlockUserSocialView>(),
                             UnlockUserSocialData{users()->getOrCreateUserBaseModel("f")});
    };
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    // The functions hold references to the locals above and run inside this test, while those
    // still exist.
    const Case cases[] = {
        {"profile_own_page", [&] { open(me()); }},
        // The column of seven tabs scrolled to its foot: the last ones in reach.
        {"profile_own_tabs_scrolled",
         [&] {
             auto& panel = dynamic_cast<theme::SidePanelIcons&>(*open(me()).sidePanel());
             // The foot of the column is known once the panel is laid out, so frames have to run
             // before the maximum is read.
             frames();
             panel.scroller().scrollToPosition(0, panel.scroller().maxVerticalScrollPosition());
         }},
        {"profile_stranger_page", [&] { strangerLoaded("s", false); }},
        {"profile_seated_friend_page", [&] { strangerLoaded("f", true); }},
        {"profile_gifts_page", [&] { open(me(), "gifts.caption"); }},
        {"profile_achievements_page", [&] { open(me(), "achievements.caption"); }},
        {"profile_collections_page", [&] { open(me(), "collections.caption"); }},
        {"profile_collection_reward_callout",
         [&] {
             open(me(), "collections.caption");
             auto* page = dynamic_cast<CollectionsView*>(profile()->cachedView("collections.caption"));
             auto* row = dynamic_cast<CollectionViewListItemRenderer*>(page->list().rendererForIndex(0));
             // Lets the row settle, since tap() works out its target from the button's present
             // place and size.
             frames();
             tap(row->infoButton());
         }},
        {"profile_black_list_page", [&] { open(me(), "blackList.caption"); }},
        {"profile_achievement_zoom",
         [&] {
             open(me(), "achievements.caption");
             w.manager->showPopup(theme::PopupClass::of<PopupAchievementItemView>(),
                                  AchievementItemData{achievements[0]});
         }},
        {"profile_collection_item_zoom",
         [&] {
             open(me(), "collections.caption");
             w.manager->showPopup(theme::PopupClass::of<PopupCollectionItemView>(),
                                  CollectionItemZoomData{collections[0]->items()[0]});
         }},
        {"profile_unlock_priced", [&] { unlockWith(false, 0, 10); }},
        {"profile_unlock_buy", [&] { unlockWith(false, 0, 3); }},
        {"profile_unlock_free", [&] { unlockWith(true, 2, 0); }},
        {"profile_screenshot_zoom",
         [&] {
             w.manager->showPopup(theme::PopupClass::of<PopupScreenshotView>(),
                                  ScreenshotData{scene::Texture::fromBitmap(
                                      scene::Bitmap(64, 36, scene::Color::rgb(0x3a6ea5)), 1)});
         }},
        {"profile_invite_friends",
         [&] { w.manager->showPopup(theme::PopupClass::of<PopupInviteFriendAfterReceiveLevel>(), {}); }},
    };
    const std::string suffix = GetParam() == 1 ? "" : "_" + std::to_string(GetParam()) + "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // Thirty rounds of 16 move each clock by 480, far more than the usual 48, to give opening
        // movements time to end before the snapshot.
        frames(30);
        qx::testing::expectMatchesGolden(w.world->snapshot(), "tests/profile/golden", c.name + suffix);
        // Emptying the pool makes the next case build its views anew; a reused popup could bring
        // along leftovers such as the scrolled tabs.
        w.manager->closeAll(true);
        w.manager->clearPool();
        frames();
    }
}

// Each scale is a run of its own with a fresh fixture, so model changes do not pass from one scale
// to the next.
INSTANTIATE_TEST_SUITE_P(Scales, ProfileGoldenTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::profile::test
