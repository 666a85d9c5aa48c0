// The profile page and its statistics for the own player, a stranger and friends,
// and the unlock popup it opens.
#include "ProfileFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "profile/view/friendship/PopupAddFriendView.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/profile/ProfileView.h"
#include "profile/view/profile/StatisticsView.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"
#include "support/Golden.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableModel.h"
#include "users/UserEvent.h"

namespace qx::profile::test {
namespace {

using nlohmann::json;
using V = ProfileView;

// The table game the signed-in player is at, for the join's refusal.
class NoPokerUsers final : public table::IPokerUserService {
public:
    // A player's model is null here for whatever id is asked, so a game built by gameAt has no
    // user models behind it.
    std::shared_ptr<table::IUserBaseModel> getOrCreateUserModel(const std::string&) override {
        return nullptr;
    }
    bool isApplicationGlobalUserId(std::string_view) const override { return false; }
    // This is the same id that the unlock test puts in its own-player record, so table code and
    // profile code agree on who the signed-in player is.
    std::string applicationGlobalUserId() const override { return "me"; }
};

// Helpers shared by the page tests. A test opens a profile, feeds the server's answers by hand and
// then reads the view through page(). Nothing arrives unless answer() is called, so a test that
// opens a stranger without answering stays at the first request.
class ProfilePageTest : public ProfileFixture {
protected:
    // Builds a real game model for the given table id. Dispatched with CREATE_GAME, it tells the
    // profile code which table the signed-in player is at.
    table::PokerGameModelPtr gameAt(int tableId) {
        // The factory stands for both mappings: if it can be found, the user service was mapped
        // with it. The check lets a test call gameAt again without mapping the same types twice.
        if (!injector.tryGetInstance<table::ICardsFactory>()) {
            injector.map<table::ICardsFactory>().toValue(std::make_shared<table::CardsFactory>());
            injector.map<table::IPokerUserService>().toValue(std::make_shared<NoPokerUsers>());
        }
        table::TableContract record;
        record.id = tableId;
        record.pokerType = "HOLDEM";
        record.gameType = "REGULAR";
        record.placesCount = 5;
        auto table = std::make_shared<table::TableModel>();
        table->init(record);
        // The mappings above have to exist by now, because the injector builds the model. The
        // table must also have taken its record before initGame receives it.
        std::shared_ptr<table::PokerGameModel> made = injector.instantiate<table::PokerGameModel>();
        made->initGame(table, false);
        return made;
    }
    // Finds the profile page among the popup's cached views, so open() must have run first. EXPECT
    // is used because the ASSERT macros can't stand in a function that returns a value.
    ProfileView& page() {
        auto* found = dynamic_cast<ProfileView*>(profile()->cachedView("profile.caption"));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    std::string info(const char* row) {
        const auto* item = page().statistics()->row(row);
        // A missing row gives a readable text instead of a null access, so a comparison fails with
        // "(none)" in its message.
        return item ? item->info : "(none)";
    }
    // Names in display order. The tests use the front of this list to tell whether the VIP row
    // stands above the popularity row.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (const auto& item : page().statistics()->rows()) {
            names.push_back(item.name);
        }
        return names;
    }
    // Answers the four steps of a stranger's full profile.
    void answerFullProfile(const std::string& id, bool online, const json& extra = json::object()) {
        // These figures feed the texts checked later: 1 win in 3 games gives "33%", 1500000 gives
        // "1.5M" and the five cards give "Straight flush".
        json profile = {
            {"globalUserId", id}, {"nickName", "Nick " + id}, {"reputation", 1},           {"gamesPlayed", 3},
            {"gamesWon", 1},      {"maxWin", 1500000},        {"bestCombo", "7,8,9,10,11"}};
        // Keys in extra replace the defaults of the same name and new keys are added, so a caller
        // names just what differs.
        profile.update(extra);
        // The answers must keep the order in which the page asks: user info, currencies, online
        // state, respects. Each step is sent after the one before it is answered, so a swapped
        // pair would give a step the wrong record.
        answer(-1, {{"profile", profile}});
        answer(-1, {{"userCurrency", {{"0", 25000}, {"3", 7}}}});
        answer(-1, {{"globalUserId", id}, {"isOnline", online}});
        answer(-1, {{"amount", 1234567}});
        frames();
    }
    // Opens a stranger and completes the load in one go. Friends are opened this way too, since
    // their page also goes through the four steps.
    ProfileView& openStranger(const std::string& id, bool online = false) {
        open(users()->getOrCreateUserBaseModel(id));
        answerFullProfile(id, online);
        return page();
    }
    std::vector<std::string> sinceMethods(std::size_t from) {
        // Copies the names of the requests sent since the count was taken. The count must come
        // from the same client and not exceed its present size; if nothing was sent, the result is
        // empty.
        return {client.methods.begin() + static_cast<long>(from), client.methods.end()};
    }
};

TEST_F(ProfilePageTest, OwnPageShowsTheGiftButtonFourCellsAndFollowsTheOwnData) {
    me()->setNickName("Me");
    setMyCurrencies({{0, 1500}, {3, 12}, {5, 4}});
    // The count is taken after the currencies are set and before the page opens, so it covers just
    // what the opening itself sends.
    const std::size_t before = client.methods.size();
    open(me());
    auto& p = page();
    EXPECT_EQ(sinceMethods(before), std::vector<std::string>{}) << "the own data is here already";
    EXPECT_TRUE(p.isContentShown());
    EXPECT_EQ(p.buttonEvents(), std::vector<std::string>{V::ON_BUTTON_SHOW_GIFTS_SHOP_TRIGGERED});
    EXPECT_EQ(p.status()->text(), "Online");
    std::vector<std::string> kinds;
    for (const auto& [kind, text] : p.balances()) {
        kinds.push_back(kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"chip_currency", "coins_currency", "respect_currency",
                                               "messages_currency"}));
    // The second cell is the coins one and shows currency 3, which was set to 12 above. The update
    // to 40 further down is read from the same cell.
    EXPECT_EQ(p.balances()[1].second, "12");
    EXPECT_EQ(rowNames().front(), StatisticsView::POPULARITY) << "no VIP row for a player who is none";

    me()->setIsVIP(true);
    me()->profile().setGamesWon(2);
    me()->profile().setGamesPlayed(3);
    // The rows are read after a few frames because the page takes up changes to the own data then.
    // The same wait follows the next group of changes.
    frames();
    EXPECT_EQ(rowNames().front(), StatisticsView::VIP);
    // 2 wins of 3 games are 66.67 percent, and the expected text is 66: the share is cut, not
    // rounded.
    EXPECT_EQ(info(StatisticsView::WIN_PERCENT), "66%");
    me()->setIsVIP(false);
    me()->updateCurrency(3, 40);
    frames();
    EXPECT_EQ(rowNames().front(), StatisticsView::POPULARITY);
    EXPECT_EQ(p.balances()[1].second, "40");

    w.manager->closePopup(profile());
    frames();
    EXPECT_FALSE(p.isContentShown()) << "the page is cleared with its popup";
}

TEST_F(ProfilePageTest, AStrangerLoadsInFourStepsAndIsPolledEveryFifteenSecondsWhileShown) {
    const std::size_t before = client.methods.size();
    auto& p = openStranger("s");
    EXPECT_EQ(sinceMethods(before), (std::vector<std::string>{"getStrangeUserInfo", "getUserCurrencies",
                                                              "isUserOnline", "getUserRespects"}));
    // The order matters as well as the set. A friend's page puts the join button at index 4,
    // between the friendship button and the respect button.
    EXPECT_EQ(p.buttonEvents(),
              (std::vector<std::string>{V::ON_BUTTON_SOCIAL_TRIGGERED, V::ON_BUTTON_SHOW_GIFTS_SHOP_TRIGGERED,
                                        V::ON_BUTTON_MESSAGE_TRIGGERED, V::ON_BUTTON_FRIEND_ADD_TRIGGERED,
                                        V::ON_BUTTON_RESPECT_TRIGGERED}));
    EXPECT_EQ(p.button(V::ON_BUTTON_SOCIAL_TRIGGERED)->styleNames().front(), V::UNLOCK_STYLE);
    EXPECT_EQ(p.button(V::ON_BUTTON_FRIEND_ADD_TRIGGERED)->styleNames().front(), V::FRIEND_ADD_STYLE);
    EXPECT_EQ(p.status()->text(), "Offline");
    EXPECT_EQ(p.balances().size(), 2u);
    EXPECT_EQ(p.balances()[0].second, "25K");
    EXPECT_EQ(info(StatisticsView::WIN_PERCENT), "33%");
    EXPECT_EQ(info(StatisticsView::MAX_WIN), "1.5M");
    EXPECT_EQ(info(StatisticsView::POPULARITY), "1234567");
    EXPECT_EQ(info(StatisticsView::COMBINATION), "Straight flush");

    // Counted after the four loading steps, so what follows is polling alone.
    const std::size_t loaded = client.methods.size();
    runtime.advance(15000);
    // The poll answers with a list of the ids that are online. Having "s" in it turns the status
    // from "Offline" to "Online" without another full load.
    answer(-1, {{"usersListOnline", "s"}});
    frames();
    EXPECT_EQ(p.status()->text(), "Online");
    runtime.advance(15000);
    // Two periods of 15 seconds give two requests. The second one is left unanswered, and the page
    // is closed in that state.
    EXPECT_EQ(sinceMethods(loaded), (std::vector<std::string>{"getUsersOnlineList", "getUsersOnlineList"}));
    w.manager->closePopup(profile());
    frames();
    // 30 seconds would hold two more polls, so a timer left running after the close would show up
    // in the count.
    runtime.advance(30000);
    EXPECT_EQ(client.methods.size(), loaded + 2) << "no poll after closing";
}

TEST_F(ProfilePageTest, AFailedLoadShowsWhyAndTheNextShowingAsksAgain) {
    // With the connection down, the first of the four steps fails, and the page has to show its
    // reason in place of the content and take the loading bar away.
    client.connected = false;
    open(users()->getOrCreateUserBaseModel("s"));
    frames();
    ASSERT_NE(page().emptyContentLabel(), nullptr);
    EXPECT_TRUE(page().emptyContent()->visible());
    EXPECT_EQ(page().emptyContentLabel()->text(), "Could not load");
    EXPECT_FALSE(profile()->isLoadingBarShown());
    client.connected = true;
    w.manager->closePopup(profile());
    frames();
    const std::size_t before = client.methods.size();
    open(users()->getOrCreateUserBaseModel("s"));
    // Just the first step is expected because no answer is given here. It proves that the failure
    // was not kept as a finished load.
    EXPECT_EQ(sinceMethods(before), std::vector<std::string>{"getStrangeUserInfo"});
}

TEST_F(ProfilePageTest, TheStatusAndTheJoinButtonFollowTheFriendsTable) {
    // The friend is online and sits at table 7. The page therefore starts with the table's name
    // and blinds as its status and a join button at full strength.
    auto entry = friendOf("f", true, 7);
    auto& p = openStranger("f", true);
    EXPECT_EQ(p.status()->text(), "Arena (25K/50K)");
    ASSERT_NE(p.button(V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED), nullptr);
    EXPECT_EQ(p.buttonEvents()[4], V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED) << "just before the respect";
    EXPECT_EQ(p.button(V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED)->alpha(), 1);
    EXPECT_EQ(p.button(V::ON_BUTTON_FRIEND_ADD_TRIGGERED)->styleNames().front(), V::FRIEND_REMOVE_STYLE);
    UserTableModel none;
    // Table id 0 means that the friend sits nowhere. The join button then stays in its place but
    // is dimmed, while the end of the friendship below removes it altogether.
    none.tableId = 0;
    entry->changeTable(none);
    // Read without running frames: the status and the button's alpha follow the table's change at
    // once. After the friendship ends the test does run frames before it looks at the buttons.
    EXPECT_EQ(p.status()->text(), "Online");
    EXPECT_EQ(p.button(V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED)->alpha(), V::DIMMED);

    me()->deleteFriend(entry);
    frames();
    EXPECT_EQ(p.button(V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED), nullptr);
    EXPECT_EQ(p.button(V::ON_BUTTON_FRIEND_ADD_TRIGGERED)->styleNames().front(), V::FRIEND_ADD_STYLE);
    // The user model is still followed after the friendship has ended, so the status keeps
    // changing for a player who is now a stranger.
    entry->userModel()->setIsOnline(false);
    EXPECT_EQ(p.status()->text(), "Offline");
}

TEST_F(ProfilePageTest, TapsAnswerByTheFriendshipAndTheTables) {
    // The ids name the state each friend is in. "unconfirmed" has a table too, which shows that
    // the missing confirmation is answered before the table is looked at.
    friendOf("unconfirmed", true, 9, false);
    friendOf("standing", true);
    friendOf("social", true, 0, true, true);
    friendOf("here", true, 42);
    friendOf("elsewhere", true, 8);
    // One tap and its outcome. A null prompt or event means that none may appear, so each case
    // also checks that the other kind of answer stays away.
    struct Case {
        const char* id;
        const char* button;
        const char* prompt;
        const char* event;
        bool atTable42 = false;
    };
    const Case cases[] = {
        {"unconfirmed", V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED, "prompt_iconInfo: Not a friend yet", nullptr},
        {"standing", V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED, "prompt_iconInfo: Not at a table", nullptr},
        {"social", V::ON_BUTTON_FRIEND_ADD_TRIGGERED, "prompt_iconInfo: A social friend stays", nullptr},
        {"here", V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED, "prompt_iconInfo: You are at that table", nullptr,
         true},
        {"elsewhere", V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED, nullptr, "goto_friend_table", true},
        {"standing", V::ON_BUTTON_MESSAGE_TRIGGERED, nullptr, "open_private_chat_popup"},
    };
    const auto seated = gameAt(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.button);
        if (c.atTable42) {
            // The seat outlasts the case that sets it, as no LEAVE_GAME follows in this test.
            // Cases that need the player away from a table must therefore stand before the first
            // one that seats him.
            bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, seated);
        }
        auto& p = openStranger(c.id, true);
        // Cleared after the page has loaded, so that just the effects of the tap are compared.
        prompts->shown.clear();
        busEvents.clear();
        ASSERT_NE(p.button(c.button), nullptr);
        tap(*p.button(c.button));
        frames();
        EXPECT_EQ(prompts->shown, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        EXPECT_EQ(busEvents, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        w.manager->closeAll(true);
        frames();
    }
}

TEST_F(ProfilePageTest, LeavingTheTableLetsTheJoinThrough) {
    friendOf("here", true, 42);
    bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, gameAt(42));
    auto& p = openStranger("here", true);
    // The page is already open when the table is left. The refusal must therefore be decided at
    // the tap: with the seat at 42 still in force, this friend at 42 would bring the prompt
    // instead of the event.
    bus->dispatchEventWith(ApplicationEvent::LEAVE_GAME);
    busEvents.clear();
    tap(*p.button(V::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED));
    frames();
    EXPECT_EQ(busEvents, std::vector<std::string>{"goto_friend_table"});
}

TEST_F(ProfilePageTest, RespectsSendOneOrOpenTheExchangeAndFriendshipOpensItsPopup) {
    auto& p = openStranger("s");
    // With no respects left the tap leads to the market's exchange and sends nothing. With 2 left
    // it sends one, and the exchange is not involved.
    me()->updateAvailableRespectsAmount(0);
    tap(*p.button(V::ON_BUTTON_RESPECT_TRIGGERED));
    frames();
    EXPECT_EQ(neighbours->shown, std::vector<std::string>{"market exchange 6"});
    EXPECT_EQ(busEvents, std::vector<std::string>{});
    me()->updateAvailableRespectsAmount(2);
    tap(*p.button(V::ON_BUTTON_RESPECT_TRIGGERED));
    frames();
    EXPECT_EQ(busEvents, std::vector<std::string>{"send_respect"});
    tap(*p.button(V::ON_BUTTON_FRIEND_ADD_TRIGGERED));
    frames();
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupAddFriendView>()));
}

TEST_F(ProfilePageTest, AnUnlockedProfileTurnsTheSocialButtonAndItsTapOpensTheLink) {
    auto& p = openStranger("s");
    tap(*p.button(V::ON_BUTTON_SOCIAL_TRIGGERED));
    frames();
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupUnlockUserSocialView>()));
    w.manager->closeByClass(theme::PopupClass::of<PopupUnlockUserSocialView>());
    frames();
    auto user = users()->getOrCreateUserBaseModel("s");
    UserProfileContract mine;
    mine.globalUserId = "me";
    mine.reputation = 0;
    mine.openedUsers = {{"s", "Nick s"}};
    // Two things are needed before the button can change: "s" among the own player's opened users,
    // and the social attributes on the other player's profile.
    me()->setProfileModel(&mine);
    SocialAttributesContract attributes;
    attributes.socialId = "vk1";
    attributes.socialType = "VK";
    attributes.link = "https://vk.example/vk1";
    user->profile().setSocialAttributes(&attributes);
    // The event carries nothing but its type, so the page reads the new state from the models.
    // Both have to be filled before it is dispatched.
    events::Event unlocked{UserEvent::ON_UNLOCK_SOCIAL_RESULT};
    user->dispatchEvent(unlocked);
    frames();
    // The style name ends in the social type in lower case: "VK" gives "vk". The tap now opens the
    // link from the attributes, where the first tap opened the unlock popup.
    EXPECT_EQ(p.button(V::ON_BUTTON_SOCIAL_TRIGGERED)->styleNames().front(),
              "theme_style_name_button_profile_social_vk");
    tap(*p.button(V::ON_BUTTON_SOCIAL_TRIGGERED));
    frames();
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://vk.example/vk1"});
}

// The unlock popup on its own, without the profile page under it. Its state comes from the own
// player's VIP flag, free openings and coins, so these are set before show().
class UnlockPopupTest : public ProfileFixture {
protected:
    PopupUnlockUserSocialView& show() {
        w.manager->showPopup(theme::PopupClass::of<PopupUnlockUserSocialView>(),
                             UnlockUserSocialData{users()->getOrCreateUserBaseModel("s")});
        frames();
        return *dynamic_cast<PopupUnlockUserSocialView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupUnlockUserSocialView>()));
    }
    void setVip(bool vip, std::uint32_t free) {
        me()->setIsVIP(vip);
        me()->setAvailableProfileCount(free);
    }
};

TEST_F(UnlockPopupTest, PriceFreeOpeningAndButtonByCoins) {
    // The cases sit on both sides of the price: 3 coins are too few and 4 are enough. Free
    // openings count for a VIP alone, so a player who is none gets no use of his 3.
    struct Case {
        const char* name;
        bool vip;
        std::uint32_t free;
        double coins;
        const char* text;
        const char* button;
        bool sends;
    };
    const Case cases[] = {
        {"3 coins", false, 0, 3, "Open the social profile for", "Buy coins", false},
        {"4 coins", false, 0, 4, "Open the social profile for", "Open", true},
        {"VIP with free openings", true, 2, 0, "Free for VIP players", "Open", true},
        {"VIP without free openings", true, 0, 10, "Open the social profile for", "Open", true},
        {"not VIP with openings counted", false, 3, 0, "Open the social profile for", "Buy coins", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setVip(c.vip, c.free);
        setMyCurrencies({{0, 0}, {3, c.coins}});
        // The recorders and the popup are reset for each case, since one fixture serves the whole
        // table.
        neighbours->shown.clear();
        busEvents.clear();
        auto& popup = show();
        EXPECT_EQ(popup.info().text(), c.text);
        // The text is wrapped in a string so that contents are compared, not addresses. The price
        // belongs to the paid text and is hidden with the free one.
        EXPECT_EQ(popup.isPriceShown(), std::string(c.text) != "Free for VIP players");
        EXPECT_EQ(popup.button().label(), c.button);
        tap(popup.button());
        frames();
        EXPECT_EQ(busEvents,
                  c.sends ? std::vector<std::string>{"unlock_social_profile"} : std::vector<std::string>{});
        EXPECT_EQ(neighbours->shown,
                  c.sends ? std::vector<std::string>{} : std::vector<std::string>{"market coins"});
        // Sending the unlock closes the popup. Going to the market leaves it open, so the player
        // comes back to it with his new coins.
        EXPECT_EQ(w.manager->isPopupShowing(theme::PopupClass::of<PopupUnlockUserSocialView>()), !c.sends);
        w.manager->closeAll(true);
        frames();
    }
}

TEST_F(UnlockPopupTest, ACurrencyNoticeTurnsTheButtonButNotTheText) {
    setVip(false, 0);
    setMyCurrencies({{0, 0}, {3, 3}});
    auto& popup = show();
    EXPECT_EQ(popup.button().label(), "Buy coins");
    // One coin more reaches the price of 4, and the button's label is read at once, without
    // frames. The text depends on the free openings, which have not changed.
    me()->updateCurrency(3, 4);
    EXPECT_EQ(popup.button().label(), "Open");
    EXPECT_EQ(popup.info().text(), "Open the social profile for");
}

}  // namespace
}  // namespace qx::profile::test
