// The gifts and achievements pages and the achievement zoom: what they show, the
// pictures they ask for and that every picture they took goes back.
#include "ProfileFixture.h"
#include "platform/ui/controls/Label.h"
#include "profile/view/achievements/AchievementsView.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/gifts/GiftsView.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ImageContainer.h"
#include "users/UserEvent.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile::test {
namespace {

// The tests fill a user's gift or achievement model by calling its completion handler directly,
// open the profile on one caption and read the cached page back. No test waits for a server: the
// handler call plays the part of the answer, before or after the popup opens.
class RewardsPagesTest : public ProfileFixture {
protected:
    RewardsPagesTest() {
        // The expected texts below come from these phrases. "Winner {0}" is compared as "Winner I"
        // or "Winner II", and "{0}Win {1} hands." as "Win 100 hands.", so the first placeholder
        // comes out empty here and the second carries the level's goal.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.userProfilePopup.gifts.empty", "No gifts yet"},
                 {"common.achievements.caption.typeWinner", "Winner {0}"},
                 {"common.achievements.description.typeWinner.id1", "{0}Win {1} hands."},
                 {"popups.achievementItem.complete", "Complete"},
                 {"popups.achievementItem.reward", "Reward"},
             }) {
            texts->setStringByTag(key, text);
        }
    }
    // The view must already be cached, through open() or a tap on its tab. The check is an EXPECT
    // because gtest's ASSERT macros return without a value and cannot be used in a function that
    // returns one.
    template <class Page>
    Page& page(const char* type) {
        auto* found = dynamic_cast<Page*>(profile()->cachedView(type));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Ids run from 100 and start there again on every call, while the kinds repeat: giftsOf(3, 3)
    // gives 100, 101, 102 with rose0, rose1, rose2, and giftsOf(8, 1) gives eight gifts that share
    // rose0. kinds must not be zero, as it divides the index.
    static std::vector<std::shared_ptr<UserGiftItemModel>> giftsOf(int count, int kinds) {
        std::vector<std::shared_ptr<UserGiftItemModel>> gifts;
        for (int i = 0; i < count; ++i) {
            auto gift = std::make_shared<UserGiftItemModel>(i % kinds, "gift",
                                                            "rose" + std::to_string(i % kinds), 24);
            gift->setId(100 + i);
            gifts.push_back(gift);
        }
        return gifts;
    }
    // Two levels with the goals 100 and 500. A progress of 35 is still on the first level, exactly
    // 100 is already on the second and 500 or more completes the bundle.
    static std::shared_ptr<AchievementsBundle> bundleAt(double progress, int id = 1) {
        std::vector<std::shared_ptr<AchievementModel>> levels;
        for (const auto& [level, goal] : std::vector<std::pair<int, double>>{{1, 100}, {2, 500}}) {
            auto model = std::make_shared<AchievementModel>();
            model->progressId = level;
            model->caption = "common.achievements.caption.typeWinner";
            model->description = "common.achievements.description.typeWinner.id1";
            model->goalCount = goal;
            // Two entries, which the zoom test expects as two reward rows while the level is open.
            model->reward = {{0, 5000}, {3, 2}};
            levels.push_back(model);
        }
        auto bundle = std::make_shared<AchievementsBundle>(id, "typeWinner", "winner", levels);
        bundle->setProgress(progress);
        return bundle;
    }
    // Jumps four items at a time (0, 4, 8 up to 56 for 60 items) and runs frames after each jump,
    // so that the list gets the chance to reuse its cells and ask for new pictures on the way.
    void scrollThrough(theme::CustomList& list, std::size_t count) {
        for (std::size_t i = 0; i < count; i += 4) {
            list.scrollToDisplayIndex(i);
            frames();
        }
    }
};

TEST_F(RewardsPagesTest, GiftsFillFromTheOwnListFollowChangesAndShowTheEmptyText) {
    auto gifts = giftsOf(3, 3);
    // The list is there before the popup opens, so the page has to fill without an answer arriving
    // later.
    me()->giftsModel().onGetUserGiftsComplete(&gifts);
    open(me(), "gifts.caption");
    auto& p = page<GiftsView>("gifts.caption");
    EXPECT_EQ(p.giftCount(), 3u);
    // The empty content may not exist yet, so both a null and a hidden one count as not shown.
    EXPECT_FALSE(p.emptyContent() && p.emptyContent()->visible());
    EXPECT_EQ(images->urls.front(), "http://assets.example/gifts/rose0_150.png");

    // Index 1 holds the second gift, which has id 101; the tap must hand on that gift together
    // with its owner.
    auto* cell = dynamic_cast<GiftReceivedViewListItemRenderer*>(p.list().rendererForIndex(1));
    ASSERT_NE(cell, nullptr);
    tap(*cell);
    frames();
    EXPECT_EQ(neighbours->shown, std::vector<std::string>{"gift 101 of me"});

    // Walks a copy, so the loop does not depend on whether deleting changes the vector whose
    // address the model was given.
    for (const auto& gift : std::vector(gifts)) {
        me()->deleteGift(gift);
    }
    frames();
    EXPECT_EQ(p.giftCount(), 0u);
    ASSERT_NE(p.emptyContent(), nullptr);
    EXPECT_TRUE(p.emptyContent()->visible());
    EXPECT_EQ(p.emptyContentLabel()->text(), "No gifts yet");
    // One added gift is enough to take the page out of its empty state again.
    me()->addGift(giftsOf(1, 1).front());
    frames();
    EXPECT_EQ(p.giftCount(), 1u);
    EXPECT_FALSE(p.emptyContent() && p.emptyContent()->visible());
}

TEST_F(RewardsPagesTest, AStrangersGiftsAreAskedForOnceAndACellOfTheSameKindKeepsItsPicture) {
    recordRequests({UserEvent::GET_USER_GIFTS});
    const auto stranger = users()->getOrCreateUserBaseModel("s");
    open(stranger, "gifts.caption");
    EXPECT_TRUE(profile()->isLoadingBarShown());
    // The whole list is compared, so a second request for the same gifts would fail here as well.
    EXPECT_EQ(requests, std::vector<std::string>{"get_user_gifts"});
    auto gifts = giftsOf(8, 1);
    stranger->giftsModel().onGetUserGiftsComplete(&gifts);
    frames();
    EXPECT_FALSE(profile()->isLoadingBarShown());
    auto& p = page<GiftsView>("gifts.caption");
    EXPECT_EQ(p.giftCount(), 8u);
    // Taken once the page has filled; the count must not move when the cell changes its gift
    // below.
    const int loads = images->loads;
    EXPECT_GT(loads, 0);
    // A cell reused for a gift of the same kind reports the gift it shows and asks nothing.
    auto* cell = dynamic_cast<GiftReceivedViewListItemRenderer*>(p.list().rendererForIndex(0));
    ASSERT_NE(cell, nullptr);
    // Gift 5 is another object with another id than gift 0, but both are rose0, so the picture
    // already in the cell fits.
    cell->setData(ui::ListItem(&gifts[5]));
    frames();
    EXPECT_EQ(cell->gift(), gifts[5]);
    EXPECT_EQ(images->loads, loads);
}

TEST_F(RewardsPagesTest, AchievementTilesByProgress) {
    struct Case {
        double progress;
        const char* caption;
        const char* label;
        bool complete;
    };
    // Progress is not restarted at a new level: 100 reads "100/500" on level two, not "0/400". At
    // 500 there is no third level to move to, so the caption stays at II and the complete label
    // takes over.
    const Case cases[] = {
        {0, "Winner I", "0/100", false},
        {100, "Winner II", "100/500", false},
        {500, "Winner II", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        std::vector<std::shared_ptr<AchievementsBundle>> list{bundleAt(c.progress)};
        me()->achievementsModel().onGetUserAchievementsComplete(&list);
        open(me(), "achievements.caption");
        auto& p = page<AchievementsView>("achievements.caption");
        auto* tile = dynamic_cast<AchievementViewListItemRenderer*>(p.list().rendererForIndex(0));
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->caption().text(), c.caption);
        EXPECT_EQ(tile->completeLabel().visible(), c.complete);
        // The table's empty label for the complete case is never compared; only the complete
        // label's text counts there.
        if (!c.complete) {
            EXPECT_EQ(tile->progressLabel().text(), c.label);
        } else {
            EXPECT_EQ(tile->completeLabel().text(), "Complete");
        }
        // Closed and given frames to finish, so the next case opens the popup again on its own
        // list.
        w.manager->closePopup(profile());
        frames();
    }
}

TEST_F(RewardsPagesTest, TheZoomShowsTheLevelAndItsRewardAndLoadsTheBigIconFirst) {
    // One bundle in progress and one past its last goal; 900 is above 500 and still shows level
    // II. The ids differ so the two are separate achievements.
    std::vector<std::shared_ptr<AchievementsBundle>> list{bundleAt(35), bundleAt(900, 2)};
    me()->achievementsModel().onGetUserAchievementsComplete(&list);
    open(me(), "achievements.caption");
    auto& p = page<AchievementsView>("achievements.caption");
    struct Case {
        std::size_t index;
        const char* description;
        std::size_t rewards;
        bool complete;
    };
    // A complete achievement keeps the description of its last level but lists no reward rows and
    // hides their caption.
    for (const Case& c : {Case{0, "Win 100 hands.", 2, false}, Case{1, "Win 500 hands.", 0, true}}) {
        SCOPED_TRACE(c.index);
        tap(p.list().rendererForIndex(c.index)->control());
        frames();
        auto* zoom = dynamic_cast<PopupAchievementItemView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupAchievementItemView>()));
        ASSERT_NE(zoom, nullptr);
        EXPECT_EQ(zoom->title(), "Winner " + std::string(c.complete ? "II" : "I"));
        EXPECT_EQ(zoom->description().text(), c.description);
        EXPECT_EQ(zoom->rewardRows(), c.rewards);
        EXPECT_EQ(zoom->rewardCaption().visible(), !c.complete);
        EXPECT_EQ(zoom->isCompleteShown(), c.complete);
        if (!c.complete) {
            EXPECT_EQ(zoom->progressLabel().text(), "35/100");
        }
        // The last request is checked, since the page behind the zoom has already asked for
        // pictures of its own.
        EXPECT_EQ(images->urls.back(), "http://assets.example/achievements/winner_256.png");
        // The largest signed 32-bit value: no other int priority can be greater.
        EXPECT_EQ(images->priorities.back(), 2147483647);
        // Only the zoom closes. The achievements page stays open below it, which is why p is still
        // used in the second round.
        w.manager->closePopup(zoom);
        frames();
    }
}

TEST_F(RewardsPagesTest, EveryPictureThePagesAndZoomsTookGoesBack) {
    auto mine = giftsOf(60, 7);
    me()->giftsModel().onGetUserGiftsComplete(&mine);
    std::vector<std::shared_ptr<AchievementsBundle>> achievements;
    for (int i = 0; i < 40; ++i) {
        // Steps of 20 cover all the states: 0 to 4 are on level one, 5 to 24 on level two (100 to
        // 480), and from 25 (500) on they are complete.
        achievements.push_back(bundleAt(i * 20, i));
    }
    me()->achievementsModel().onGetUserAchievementsComplete(&achievements);
    const auto stranger = users()->getOrCreateUserBaseModel("s");
    // The own lists are filled before the popup opens, the stranger's only after it, so both ways
    // of filling a page are covered.
    for (const auto& user : {std::shared_ptr<UserBaseModel>(me()), stranger}) {
        SCOPED_TRACE(user->globalUserId());
        // Pictures now wait until deliver(), so cells scroll and change their data while requests
        // are still open.
        images->holding = true;
        auto& popup = open(user, "gifts.caption");
        if (user == stranger) {
            auto theirs = giftsOf(60, 9);
            stranger->giftsModel().onGetUserGiftsComplete(&theirs);
            frames();
        }
        images->deliver();
        scrollThrough(page<GiftsView>("gifts.caption").list(), 60);
        // Answers what was asked for during the scrolling, when the cell that asked may already
        // show another gift.
        images->deliver();
        tap(*popup.sidePanel()->tabBar()->tabAt(2));
        frames();
        if (user == stranger) {
            stranger->achievementsModel().onGetUserAchievementsComplete(&achievements);
            frames();
        }
        scrollThrough(page<AchievementsView>("achievements.caption").list(), 40);
        images->deliver();
        tap(page<AchievementsView>("achievements.caption").list().rendererForIndex(0)->control());
        frames();
        images->deliver();
        w.manager->closeAll(false);
        frames();
        // Both ends are checked: no picture is still held by a closed view, and no request is left
        // waiting for one.
        EXPECT_EQ(images->held, 0);
        EXPECT_TRUE(images->waiting.empty());
    }
    // The count must still be exactly zero after the pool is emptied, when pooled views no longer
    // hide a picture taken or returned once too often.
    w.manager->clearPool();
    frames();
    EXPECT_EQ(images->held, 0);
    // Without a single load the zero counts above would prove nothing.
    EXPECT_GT(images->loads, 0);
}

}  // namespace
}  // namespace qx::profile::test
