// The profile popup, the friends and opened-profiles pages and the friend popups,
// driven through their mediators as the application drives them.
#include "ProfileFixture.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "profile/view/friends/FriendViewListItemRenderer.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/friends/FriendsViewMediator.h"
#include "profile/view/friendship/PopupAddFriendView.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/openedProfiles/OpenedProfilesView.h"
#include "support/Golden.h"
#include "theme/controls/ButtonWithLabelGroup.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/SidePanelIcons.h"
#include "users/FriendsEvent.h"

namespace qx::profile::test {
namespace {

using nlohmann::json;
constexpr const char* kGoldenDir = "tests/profile/golden";

// The types in tab order, top to bottom. Their number alone tells whose profile is shown: seven
// for the own player, four for another one.
std::vector<std::string> tabTypes(const PopupUserProfile& popup) {
    std::vector<std::string> types;
    for (std::size_t i = 0; i < popup.tabCount(); ++i) {
        types.push_back(popup.tabAt(static_cast<int>(i))->type);
    }
    return types;
}

class PopupUserProfileTest : public ProfileFixture {};

// The cases depend on their order. They share one pooled popup, and the strangers' turns alternate
// with the own player's so that tabs, page or title left from the case before would be seen.
TEST_F(PopupUserProfileTest, TabsFollowWhoseProfileIsShownOnThePooledPopup) {
    const std::vector<std::string> four = {"profile.caption", "gifts.caption", "achievements.caption",
                                           "collections.caption"};
    std::vector<std::string> seven = four;
    seven.insert(seven.end(), {"friends.caption", "openedProfiles.caption", "blackList.caption"});
    const auto stranger = users()->getOrCreateUserBaseModel("stranger");
    struct Case {
        const char* name;
        std::shared_ptr<UserBaseModel> user;
        // No value and an empty string are both tried, and both must lead to the profile page.
        std::optional<std::string> page;
        std::vector<std::string> tabs;
        const char* shown;
        const char* title;
    };
    const Case cases[] = {
        {"stranger", stranger, std::nullopt, four, "profile.caption", "Profile"},
        {"own on the black list", me(), "blackList.caption", seven, "blackList.caption", "Black list"},
        {"stranger after the black list", stranger, std::nullopt, four, "profile.caption", "Profile"},
        {"own on the friends page", me(), "friends.caption", seven, "friends.caption", "Friends"},
        {"own", me(), std::string(), seven, "profile.caption", "Profile"},
    };
    PopupUserProfile* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = open(c.user, c.page);
        // The first case sets the address that later ones are compared with. A popup built anew
        // would pass the other checks but have a different address.
        if (!first) {
            first = &popup;
        }
        EXPECT_EQ(&popup, first) << "the pooled popup is used again";
        EXPECT_EQ(tabTypes(popup), c.tabs);
        ASSERT_NE(popup.currentView(), nullptr);
        // The view that is shown must be the very object cached under the expected type, so the
        // cache and the display can't drift apart.
        EXPECT_EQ(popup.currentView(), popup.cachedView(c.shown));
        EXPECT_EQ(popup.sidePanel()->tabBarSelectedItem()->type, c.shown);
        EXPECT_EQ(popup.title(), c.title);
        // Closing hands the popup to the pool, from which the next case must get it back.
        w.manager->closePopup(&popup);
        frames();
    }
}

TEST_F(PopupUserProfileTest, TappedTabsShowTheirPagesAndTheExitButtonCloses) {
    auto& popup = open(me());
    // The tab is looked up anew at each call, so a tap never goes to a node kept from before a
    // page change.
    const auto tabAt = [&](std::size_t i) -> scene::Node& { return *popup.sidePanel()->tabBar()->tabAt(i); };
    tap(tabAt(1));
    frames();
    EXPECT_EQ(popup.currentView(), popup.cachedView("gifts.caption"));
    EXPECT_EQ(popup.title(), "Gifts");
    tap(tabAt(1));
    frames();
    EXPECT_EQ(popup.currentView(), popup.cachedView("gifts.caption")) << "the same tab changes nothing";
    tap(tabAt(0));
    frames();
    EXPECT_EQ(popup.currentView(), popup.cachedView("profile.caption"));
    // Profile and gifts were each built once. Tapping gifts twice and going back to profile adds
    // no third view, which shows that pages are kept and used again.
    EXPECT_EQ(popup.cachedCount(), 2u);
    tap(popup.header().exitButton());
    frames();
    EXPECT_EQ(w.manager->popupsCount(), 0u);
}

// Works with stage coordinates throughout, since the scroller moves the tabs inside the panel
// while the panel stays where it is.
TEST_F(PopupUserProfileTest, TheOwnSevenTabsScrollSoAFingerReachesTheLastOnes) {
    auto& popup = open(me());
    auto& panel = dynamic_cast<theme::SidePanelIcons&>(*popup.sidePanel());
    ui::TabBar& bar = *panel.tabBar();
    ASSERT_EQ(bar.numTabs(), 7u);
    // The panel's top and bottom on the stage, and where a tab stands there now.
    const auto panelTop = panel.localToGlobal({0, 0}).y;
    const auto panelBottom = panel.localToGlobal({0, panel.actualHeight()}).y;
    // Measures the tab at the moment of the call, so the same function serves before and after the
    // drag. The small margin allows for rounding in the coordinate conversion.
    const auto inPanel = [&](std::size_t i) {
        const scene::Node& tab = *bar.tabAt(i);
        const double top = tab.localToGlobal({0, 0}).y;
        const double bottom = tab.localToGlobal({0, tab.height()}).y;
        return top >= panelTop - 1e-6 && bottom <= panelBottom + 1e-6;
    };
    EXPECT_TRUE(inPanel(0));
    EXPECT_FALSE(inPanel(6)) << "seven tabs are taller than the panel";
    // A range above zero means that the column can scroll at all, without which the drag below
    // would prove nothing.
    EXPECT_GT(panel.scroller().maxVerticalScrollPosition(), 0);

    // A finger drags the column up over the tabs, from its foot to its head.
    const double x = panel.localToGlobal({panel.actualWidth() / 2, 0}).x;
    // The touch keeps the id 4 through all three phases, which is what joins them into one
    // gesture. It starts 5 units inside the lower edge.
    w.world->stage.processTouch(4, scene::TouchPhase::Began, {x, panelBottom - 5}, 0);
    for (int i = 1; i <= 10; ++i) {
        w.world->runtime.advance(16);
        // Ten even steps cover the panel's height less 10. With the panel from 100 to 500, the
        // finger starts at 495, moves 39 each time and ends at 105, 5 below the top. The time
        // stamps grow by 16, in step with the clock.
        w.world->stage.processTouch(4, scene::TouchPhase::Moved,
                                    {x, panelBottom - 5 - (panelBottom - panelTop - 10) * i / 10}, 16 * i);
    }
    w.world->stage.processTouch(4, scene::TouchPhase::Ended, {x, panelTop + 5}, 170);
    // A long wait lets the scroller finish any movement that goes on after the finger is lifted,
    // before the positions are measured.
    frames(120);
    EXPECT_TRUE(inPanel(5));
    EXPECT_TRUE(inPanel(6));
    EXPECT_EQ(popup.currentView(), popup.cachedView("profile.caption")) << "a drag chooses no tab";
    // The last tab takes a plain tap after the drag, so the scroll has brought it within reach and
    // left it working.
    tap(*bar.tabAt(6));
    frames();
    EXPECT_EQ(popup.currentView(), popup.cachedView("blackList.caption"));
}

// Helpers for the own player's friends page. Friends are added with friendOf before the popup
// opens, except where a test is about a change to an open page.
class FriendsPageTest : public ProfileFixture {
protected:
    FriendsView& friendsPage() {
        auto* page = dynamic_cast<FriendsView*>(profile()->cachedView("friends.caption"));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    FriendViewListItemRenderer* row(std::size_t index) {
        // The result is null if the list has no renderer for that index, so callers check it
        // before use.
        return dynamic_cast<FriendViewListItemRenderer*>(friendsPage().list().rendererForIndex(index));
    }
    // Emits the list's signal directly in place of a drag, so the tests depend on what the page
    // does with a pull and not on the gesture.
    void pull() {
        friendsPage().list().pullUpdate().emit();
        frames();
    }
    std::vector<std::string> ids(const FriendsView::Friends& friends) {
        std::vector<std::string> out;
        for (const auto& f : friends) {
            out.push_back(f->globalUserId());
        }
        return out;
    }
};

// The friends are added in another order than they are expected in. Being online weighs more than
// having a table: "unconfirmed", online without a seat, still comes before "offSeated".
TEST_F(FriendsPageTest, OnlineAndSeatedFriendsComeFirst) {
    friendOf("off", false);
    friendOf("offSeated", false, 5);
    friendOf("on", true);
    friendOf("onSeated", true, 6);
    friendOf("unconfirmed", true, 0, false);
    open(me(), "friends.caption");
    EXPECT_EQ(ids(friendsPage().rows()),
              (std::vector<std::string>{"onSeated", "on", "unconfirmed", "offSeated", "off"}));
}

TEST_F(FriendsPageTest, FortyFiveFriendsComeTwentyAtATimeAndThenThePullViewGoes) {
    for (int i = 0; i < 45; ++i) {
        // The first 20 come with their user records and the other 25 without, so the first page
        // needs no request and the next pull does.
        friendOf("f" + std::to_string(i), true, 0, true, false, i < 20);
    }
    open(me(), "friends.caption");
    auto& page = friendsPage();
    EXPECT_EQ(page.rowCount(), 20u);
    EXPECT_TRUE(page.isPullViewAttached());
    EXPECT_FALSE(page.emptyContent() && page.emptyContent()->visible());

    const std::size_t before = client.sent.size();
    pull();
    ASSERT_EQ(client.sent.size(), before + 1);
    const std::string asked = client.sent.back()->message().value("globalUserIds", "");
    // The ids are sent as one text with commas between them: 19 commas are 20 ids, one page,
    // although 25 friends are still to come.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), ','), 19) << asked;
    json users = json::array();
    // The answer brings all 25 missing records, more than the 20 that were asked for. The last
    // five are then known when their turn comes.
    for (int i = 20; i < 45; ++i) {
        users.push_back({{"globalUserId", "f" + std::to_string(i)}, {"nickName", "F" + std::to_string(i)}});
    }
    answer(-1, {{"users", users}});
    frames();
    // The pull adds one page, 20 and 20, and not everything that the answer held.
    EXPECT_EQ(page.rowCount(), 40u);
    pull();
    EXPECT_EQ(client.sent.size(), before + 1) << "every record is here: no request";
    EXPECT_EQ(page.rowCount(), 45u);
    // The list is complete at 45, and it takes this further pull, which finds nothing to add, for
    // the pull view to go.
    pull();
    EXPECT_FALSE(page.isPullViewAttached());
    EXPECT_EQ(page.rowCount(), 45u);
}

// The page holds f0 to f19 when the changes begin. The test guards the place where the next pull
// goes on, which must not slip when friends before or behind it come and go.
TEST_F(FriendsPageTest, FriendshipsThatBeginOrEndKeepTheNextPullAfterTheLastRow) {
    std::vector<std::shared_ptr<UserFriendModel>> all;
    for (int i = 0; i < 25; ++i) {
        all.push_back(friendOf("f" + std::to_string(i), true));
    }
    open(me(), "friends.caption");
    auto& page = friendsPage();
    // One beyond the rows ends, one with a row ends, one begins.
    me()->deleteFriend(all[22]);
    // This one has a row, so its end shortens the list on screen, whereas the one deleted before
    // it changes just what is still to come.
    me()->deleteFriend(all[3]);
    auto added = friendOf("new", false);
    frames();
    // 20 rows less f3 and plus "new" make 20 again. The new friend takes the front row although he
    // is offline, so he isn't sorted in among the others.
    ASSERT_EQ(page.rowCount(), 20u);
    EXPECT_EQ(page.rows().front(), added);
    pull();
    // Of the 24 friends that remain, 20 have rows and four follow. f20 is neither skipped nor
    // shown twice, and f22 is left out.
    EXPECT_EQ(ids(FriendsView::Friends(page.rows().begin() + 20, page.rows().end())),
              (std::vector<std::string>{"f20", "f21", "f23", "f24"}));
}

TEST_F(FriendsPageTest, EveryRowGoneShowsTheEmptyTextUntilAPullBringsTheNext) {
    std::vector<std::shared_ptr<UserFriendModel>> all;
    for (int i = 0; i < 21; ++i) {
        all.push_back(friendOf("f" + std::to_string(i), true));
    }
    open(me(), "friends.caption");
    auto& page = friendsPage();
    // Ends the friendships of the 20 friends who have rows. The 21st is still a friend but has
    // none yet, so an empty page here doesn't mean an empty friends list.
    for (int i = 0; i < 20; ++i) {
        me()->deleteFriend(all[static_cast<std::size_t>(i)]);
    }
    frames();
    ASSERT_NE(page.emptyContent(), nullptr);
    EXPECT_TRUE(page.emptyContent()->visible());
    pull();
    EXPECT_EQ(ids(page.rows()), std::vector<std::string>{"f20"});
    // The empty content may be absent or merely hidden; either counts as not shown.
    EXPECT_FALSE(page.emptyContent() && page.emptyContent()->visible());
}

TEST_F(FriendsPageTest, AFailedPullPromptsAndAddsNothing) {
    for (int i = 0; i < 21; ++i) {
        // The 21st friend has no record, so the pull has to ask the server. With a record it would
        // succeed even without a connection, and the failure would not be reached.
        friendOf("f" + std::to_string(i), true, 0, true, false, i < 20);
    }
    open(me(), "friends.caption");
    client.connected = false;
    pull();
    EXPECT_EQ(friendsPage().rowCount(), 20u);
    // Stops the test if there is no prompt, because reading the last element of an empty list is
    // undefined.
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back(), "prompt_iconError: Friends could not be loaded");
    // The pull view must leave its active state after a failure too, or the list would go on
    // looking as if it were loading.
    EXPECT_FALSE(friendsPage().list().isBottomPullViewActive());
}

TEST_F(FriendsPageTest, RowButtonsAnswerByTheFriendsState) {
    friendOf("seatedUnconfirmed", true, 9, false);
    friendOf("elsewhere", true, 8);
    friendOf("standing", true);
    friendOf("social", true, 0, true, true);
    open(me(), "friends.caption");
    // The button is named by a word that is turned into one of the row's three groups below. A
    // null prompt or event means that none is expected.
    struct Case {
        const char* id;
        const char* button;
        const char* prompt;
        const char* event;
    };
    const Case cases[] = {
        {"seatedUnconfirmed", "join", "prompt_iconInfo: Not a friend yet", nullptr},
        {"elsewhere", "join", nullptr, "goto_friend_table"},
        {"standing", "join", "prompt_iconInfo: Not at a table", nullptr},
        {"social", "remove", "prompt_iconInfo: A social friend stays", nullptr},
        {"standing", "message", nullptr, "open_private_chat_popup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.button);
        prompts->shown.clear();
        busEvents.clear();
        FriendViewListItemRenderer* found = nullptr;
        // The page sorts its rows, so the friend is searched for by id and not by the order of
        // adding.
        for (std::size_t i = 0; i < friendsPage().rowCount(); ++i) {
            if (friendsPage().rows()[i]->globalUserId() == c.id) {
                // The row is scrolled into view and given its frames before its renderer is
                // fetched, as a list of this kind need not keep renderers for rows outside the
                // view.
                friendsPage().list().scrollToDisplayIndex(i);
                frames();
                found = row(i);
            }
        }
        ASSERT_NE(found, nullptr);
        const std::string button = c.button;
        auto& group = button == "join"     ? found->joinGroup()
                      : button == "remove" ? found->removeGroup()
                                           : found->messageGroup();
        tap(group.button());
        frames();
        EXPECT_EQ(prompts->shown, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        EXPECT_EQ(busEvents, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    }
}

TEST_F(FriendsPageTest, StatusFollowsTheFriendWithoutANewBinding) {
    auto entry = friendOf("a", true, 0);
    open(me(), "friends.caption");
    // The same renderer is read throughout. The texts change without frames in between, so it is
    // the bound row that listens to the friend, and no new binding is needed.
    auto* first = row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->status().text(), "Online");
    entry->userModel()->setIsOnline(false);
    EXPECT_EQ(first->status().text(), "Offline");
    EXPECT_EQ(first->status().styleNames().front(), "theme_style_name_label_semilarge_centered_red");
    UserTableModel table;
    table.tableId = 3;
    table.tableName = "Arena";
    // The text gives both blinds, though just the small one is set: 25000 becomes 25K, and its
    // double becomes 50K.
    table.minBlind = 25000;
    entry->changeTable(table);
    EXPECT_EQ(first->status().text(), "Arena (25K/50K)");
}

// Both friends get the same popup and it closes in both cases. The ordinary friend's removal is
// sent to the server, while the social friend's is answered with a prompt and sends nothing.
TEST_F(FriendsPageTest, RemovePopupClosesAtOnceAndTheRowStaysUntilThePush) {
    auto entry = friendOf("a", true);
    auto socialFriend = friendOf("s", true, 0, true, true);
    struct Case {
        std::shared_ptr<UserFriendModel> entry;
        const char* sent;
        const char* prompt;
    };
    for (const Case& c : {Case{entry, "cancelFriendship", nullptr},
                          Case{socialFriend, nullptr, "prompt_iconInfo: A social friend stays"}}) {
        SCOPED_TRACE(c.entry->globalUserId());
        prompts->shown.clear();
        const std::size_t before = client.methods.size();
        w.manager->showPopup(theme::PopupClass::of<PopupRemoveFriendView>(), c.entry);
        frames();
        auto* popup = dynamic_cast<PopupRemoveFriendView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupRemoveFriendView>()));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->title(), "Remove friend");
        EXPECT_EQ(popup->text().text(), "End the friendship with Player " + c.entry->globalUserId() + "?");
        tap(popup->removeButton());
        frames();
        EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupRemoveFriendView>()));
        // Compares totals, so an extra request would be noticed as well as a missing one. For the
        // social friend the count must not move.
        EXPECT_EQ(client.methods.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(client.methods.back(), c.sent);
        }
        EXPECT_EQ(prompts->shown, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        // No answer or push is given in this test, so the friendship must still stand after the
        // tap. The client waits for the server and does not remove the friend by itself.
        EXPECT_TRUE(me()->isUserFriend(*c.entry->userModel())) << "until the server's push";
    }
}

// Follows the balance of photos taken and given back through the things that change rows: more
// pages, scrolling, a change of tab, closing and the end of the pool.
TEST_F(FriendsPageTest, EveryPhotoTheRowsTookGoesBack) {
    for (int i = 0; i < 45; ++i) {
        friendOf("f" + std::to_string(i), i % 2 == 0);
    }
    auto& popup = open(me(), "friends.caption");
    pull();
    pull();
    // Jumps five rows at a time through all 45, so that rows enter and leave the view and their
    // photos change hands.
    for (int i = 0; i < 45; i += 5) {
        friendsPage().list().scrollToDisplayIndex(static_cast<std::size_t>(i));
        frames();
    }
    tap(*popup.sidePanel()->tabBar()->tabAt(1));
    frames();
    popup.showViewByType("friends.caption", UserProfilePagePayload{me()});
    frames();
    // Without this check the zero below would also hold if no photo had ever been loaded.
    EXPECT_GT(images->loads, 0);
    w.manager->closePopup(&popup);
    frames();
    EXPECT_EQ(images->held, 0);
    // The popup now comes back and is closed again, this time with the pool cleared after it.
    // Photos must be returned on that way too, where the pooled views are let go.
    w.manager->showPopup(theme::PopupClass::of<PopupUserProfile>(),
                         UserProfilePopupData{me(), "friends.caption"});
    frames();
    w.manager->closeAll(true);
    w.manager->clearPool();
    frames();
    EXPECT_EQ(images->held, 0);
}

class OpenedProfilesTest : public ProfileFixture {
protected:
    OpenedProfilesView& page() {
        auto* found = dynamic_cast<OpenedProfilesView*>(profile()->cachedView("openedProfiles.caption"));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Both maps go from player id to nickname: whom the own player opened, and who opened him.
    // They replace the record as a whole, so each case starts from its own two maps.
    void setMaps(const std::map<std::string, std::string>& opened,
                 const std::map<std::string, std::string>& viewers) {
        UserProfileContract record;
        record.globalUserId = "me";
        record.reputation = 0;
        record.openedUsers = opened;
        record.viewers = viewers;
        me()->setProfileModel(&record);
    }
};

TEST_F(OpenedProfilesTest, GroupsAndTheEmptyText) {
    // The limit lies between these two: 20 letters stay as they are, while 21 are cut to 20 and
    // get "...".
    const std::string name20(20, 'n'), name21 = std::string(21, 'n');
    struct Case {
        const char* name;
        std::map<std::string, std::string> opened, viewers;
        std::vector<std::string> texts;
        bool empty;
    };
    // A group without players has no heading either, as "viewers only" shows. The empty text
    // appears if both groups are missing. Player "a" may stand in both groups, with the name each
    // map gives him.
    const Case cases[] = {
        {"none", {}, {}, {}, true},
        {"viewers only", {}, {{"v", "Vera"}}, {"Who opened yours", "Vera"}, false},
        {"both, cut at 20",
         {{"a", name21}, {"b", name20}},
         {{"a", "Anna"}},
         {"Profiles you opened", name20 + "...", name20, "Who opened yours", "Anna"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMaps(c.opened, c.viewers);
        open(me(), "openedProfiles.caption");
        std::vector<std::string> shown;
        // Headings and players share one list, so the indexes run over both and the texts come out
        // in display order.
        for (std::size_t i = 0; i < page().items().size(); ++i) {
            auto* renderer = page().list().rendererForIndex(i);
            ASSERT_NE(renderer, nullptr);
            // Two kinds of renderer stand behind the list, and the cast tells which one this row
            // has. A row of neither kind would add no text and so fail the comparison.
            if (auto* header = dynamic_cast<HeaderItemRenderer*>(renderer)) {
                shown.push_back(header->text());
            } else if (auto* player = dynamic_cast<OpenedProfilesListItemRenderer*>(renderer)) {
                shown.push_back(player->text());
            }
        }
        EXPECT_EQ(shown, c.texts);
        EXPECT_EQ(page().emptyContent() && page().emptyContent()->visible(), c.empty);
        w.manager->closePopup(profile());
        frames();
    }
}

TEST_F(OpenedProfilesTest, APlayerTapOpensHisProfileAndAHeadingDoesNothing) {
    setMaps({{"a", "Anna"}}, {});
    open(me(), "openedProfiles.caption");
    // Index 0 is the heading and index 1 is Anna. The tab count tells the outcome: seven while the
    // own profile stays, four once hers has taken its place.
    tap(page().list().rendererForIndex(0)->control());
    frames();
    EXPECT_EQ(tabTypes(*profile()).size(), 7u) << "a heading does nothing";
    tap(page().list().rendererForIndex(1)->control());
    frames();
    // The popup is fetched again after the tap and checked, since the tap shows another player's
    // profile.
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(tabTypes(*profile()).size(), 4u);
    EXPECT_EQ(profile()->currentView(), profile()->cachedView("profile.caption"));
}

// At each scale set: 1x pictures carry no suffix, the others "_2x" and "_3x".
class ProfilePictures : public ProfileFixture, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is the scale, handed to the fixture as it is built so that the world starts
    // with it. GoogleTest sets the parameter before it constructs the test, so reading it here is
    // allowed.
    ProfilePictures() : ProfileFixture(GetParam()) {}
};

TEST_P(ProfilePictures, FriendsOpenedProfilesAndFriendPopups) {
    friendOf("ana", true, 11);
    friendOf("bob", true);
    friendOf("cid", false, 0, false);
    friendOf("dan", false, 0, true, true);
    UserProfileContract record;
    record.globalUserId = "me";
    record.reputation = 0;
    record.openedUsers = {{"a", "Anna Karenina"}, {"b", "Boris"}};
    record.viewers = {{"c", "Cecilia"}};
    me()->setProfileModel(&record);
    // A picture's base name and the steps that bring the screen up. The steps capture by
    // reference, so they must run while this test body does.
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"profile_friends_page", [&] { open(me(), "friends.caption"); }},
        {"profile_opened_profiles_page", [&] { open(me(), "openedProfiles.caption"); }},
        {"profile_stranger_pending_page", [&] { open(users()->getOrCreateUserBaseModel("ana")); }},
        {"profile_remove_friend_popup",
         [&] {
             // The friends page is opened first so that the picture has the popup lying over it.
             // The popup for adding a friend is likewise shown over the profile of the player it
             // is about.
             open(me(), "friends.caption");
             w.manager->showPopup(theme::PopupClass::of<PopupRemoveFriendView>(),
                                  me()->getFriendByGlobalUserId("bob"));
         }},
        {"profile_add_friend_popup",
         [&] {
             open(users()->getOrCreateUserBaseModel("s"));
             w.manager->showPopup(theme::PopupClass::of<PopupAddFriendView>(),
                                  users()->getOrCreateUserBaseModel("s"));
         }},
    };
    const std::string suffix = GetParam() == 1 ? "" : "_" + std::to_string(GetParam()) + "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // The picture is taken after 30 frames, so that opening movements are over and it comes
        // out the same at each run.
        frames(30);
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, c.name + suffix);
        w.manager->closeAll(true);
        // Clearing the pool makes the next case build its views anew. A reused popup could carry a
        // scroll position or a chosen tab into the next picture.
        w.manager->clearPool();
        frames();
    }
}

// Three scales with five screens each make 15 pictures to renew when the look of these pages
// changes.
INSTANTIATE_TEST_SUITE_P(Scales, ProfilePictures, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::profile::test
