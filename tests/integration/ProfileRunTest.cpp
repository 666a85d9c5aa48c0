// The profile popup of a whole desktop client over a real broker and a sandbox of its own
// (scenarios profile.json over desktop.json, profile-actions.json first for the player's
// taps): what the pages ask for the player himself and for a friend, the friend's online
// poll while his page shows, and what the player's taps send. The sandbox's request log is
// the evidence.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/Button.h"
#include "profile/view/blackList/BlackListView.h"
#include "profile/view/collections/CollectionViewListItemRenderer.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/friendship/PopupAddFriendView.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/profile/ProfileView.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "server/connection/IConnectionService.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::kScenarios;
// Also the id text that the expected log entries end with, so the two must stay the same.
constexpr const char* kFriend = "pf-friend";
// The loads of another player's profile page, in the order they go out.
const std::vector<std::string> kProfileLoads = {"getStrangeUserInfo", "getUserCurrencies", "isUserOnline",
                                                "getUserRespects"};

// Builds broker, sandbox and client in its constructor, so a test body starts with a client that
// has yet to reach the lobby and must first call startedAndQuiet() or inTheLobby(). The
// constructor needs a run name, while gtest creates fixtures without arguments; the derived
// classes supply that name.
class ProfileRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    // run: the broker's, the sandbox's and the data folder's name; ctest runs the cases at once.
    // first: a scenario file read before the profile's own.
    explicit ProfileRunTest(const std::string& run, std::vector<std::string> first = {})
        : broker(run), sandbox(broker, run, scenarios(std::move(first))) {
        // The data folder is set before the client exists. The client is held by pointer so that
        // it can be built here in the body, after the broker and the sandbox whose settings go
        // into its overrides.
        testing::firstLaunchDataHome(run);
        client =
            std::make_unique<testing::NetworkClient>("localNickName = " + qx::testing::uniqueName("profile") +
                                                     "\n" + testing::serverOverrides(broker, sandbox));
        // Both outcomes go into one list in order of arrival, so the first entry tells whether the
        // start-up reached the lobby or failed.
        for (const char* type : {ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
            context().dispatcher().addEventListener(
                type, [this](events::Event& e) { startUp.push_back(e.type()); });
        }
    }
    ~ProfileRunTest() override {
        // Runs before any member is destroyed, so the connection closes while the servers still
        // stand. tryGetInstance covers a client that has no connection service to give.
        if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
            connection->disconnect();
        }
    }
    // Static because the constructor calls it while the members are still being initialised. The
    // caller's files stay in front: an empty list gives profile.json, desktop.json, and one extra
    // file gives three with the extra one first.
    static std::vector<std::string> scenarios(std::vector<std::string> first) {
        first.push_back(kScenarios + "/profile.json");
        first.push_back(kScenarios + "/desktop.json");
        return first;
    }

    ApplicationContext& context() { return client->context; }
    inject::Injector& injector() { return context().context().injector(); }
    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }
    // Everything the client has written so far, for the failure messages.
    std::string said() { return client->console.str() + context().logBuffer().localeCache(); }
    std::vector<json> requests() const { return qx::testing::requestsIn(sandbox.log()); }
    // The requests after the first `from`, as "operation" plus the ids the body names.
    std::vector<std::string> entriesFrom(std::size_t from) const {
        // Pass as `from` the requests().size() taken before an action to see just what followed
        // it. A `from` at or past the end gives an empty list.
        std::vector<std::string> out;
        const auto all = requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            std::string entry = all[i].value("operation", "");
            const json body = all[i].value("body", json::object());
            // Ids are appended in the order of this list, not in the order of the body, so the
            // entry text is predictable. A body with "collectionId": 1 adds " 1" to the
            // operation's name; a body with none of these keys leaves the bare name.
            for (const char* key : {"strangeUserID", "targetUserId", "friendGlobalId", "globalUserIds",
                                    "receiverId", "guid", "collectionId"}) {
                if (body.contains(key)) {
                    const json& value = body.at(key);
                    // Strings go in without JSON quotes so that entries can be compared with plain
                    // ids; numbers and lists keep their JSON text.
                    entry += " " + (value.is_string() ? value.get<std::string>() : value.dump());
                }
            }
            out.push_back(entry);
        }
        return out;
    }
    // The lobby stands and the start-up's loads are over: the log stays still for a second.
    bool startedAndQuiet() {
        // The time-out is tested first, so front() is never called on an empty list. An error
        // event ends the wait as early as the lobby does and then gives false.
        if (!qx::testing::runLoopUntil([this] { return !startUp.empty(); }, 60s) ||
            startUp.front() != ApplicationEvent::CREATE_LOBBY) {
            return false;
        }
        settleLog();
        return true;
    }
    // Returns after four slices of 250 ms in a row without a new request; a new one sets the count
    // back to zero. With 10 requests at the start and slices reading 10, 12, 12, 12, 12, 12 it
    // returns after the sixth, at about 1.5 s. It has no deadline of its own, so it suits moments
    // when the traffic is expected to die down.
    void settleLog() {
        std::size_t seen = requests().size();
        for (int quiet = 0; quiet < 4;) {
            qx::testing::runLoopUntil([] { return false; }, 250ms);
            const std::size_t now = requests().size();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
        }
    }
    // Started, with the start-up's own popups closed as the player would close them.
    bool inTheLobby() {
        if (!startedAndQuiet()) {
            return false;
        }
        // Taps are sent to the stage at a point, so a popup left open could lie over the button a
        // test aims at. The half second after it lets the closing finish.
        popups()->closeAll(true);
        qx::testing::runLoopUntil([] { return false; }, 500ms);
        return true;
    }
    // The player's tap on a seated player's avatar opens his profile.
    bool openProfileOf(const std::shared_ptr<UserBaseModel>& user) {
        // Enters through the interface for a seat's popups instead of touching an avatar, so no
        // table has to be open. False means that the popup did not show within 10 s.
        injector().getInstance<table::scene::ISeatPopups>()->showUserProfile(user);
        return qx::testing::runLoopUntil([this] { return profileShowing(); }, 10s);
    }
    // The profile popup on a page, its opening played out.
    template <class Page>
    Page* openPage(const std::shared_ptr<UserBaseModel>& user, const char* page) {
        // Asking for the popup does not yet give its page, so the loop below polls for the view
        // under this page name. A view of another class counts as not there, and after 10 s the
        // result is nullptr, which callers must check. The pointer gives no ownership; look the
        // page up again once the popup has been closed.
        popups()->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                            profile::UserProfilePopupData{user, std::string(page)});
        Page* shown = nullptr;
        qx::testing::runLoopUntil(
            [&] {
                auto* popup = profilePopup();
                shown = popup ? dynamic_cast<Page*>(popup->cachedView(page)) : nullptr;
                return shown != nullptr;
            },
            10s);
        // Lets the opening animation finish, since tap() works out its target from where the node
        // is at that moment.
        qx::testing::runLoopUntil([] { return false; }, 800ms);
        return shown;
    }
    // Gives nullptr when there is no such popup, as the cast passes a null pointer through.
    profile::PopupUserProfile* profilePopup() {
        return dynamic_cast<profile::PopupUserProfile*>(
            popups()->getPopup(theme::PopupClass::of<profile::PopupUserProfile>()));
    }
    bool profileShowing() {
        return popups()->isPopupShowing(theme::PopupClass::of<profile::PopupUserProfile>());
    }
    // The popup may still count as showing when this returns; tests that need it gone wait on
    // profileShowing() afterwards.
    void closeProfile() { popups()->closeByClass(theme::PopupClass::of<profile::PopupUserProfile>()); }
    // A finger's taps on the middle of the node, back to back, then a few frames.
    void tap(scene::Node& node, int taps = 1) {
        // Worked out once, so a second tap lands on the same spot even if the first one moves or
        // removes the node.
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        const auto now = client->runtime.millisecondsSinceStart();
        // Two taps are stamped now, now + 10, now + 20 and now + 30 ms, but are delivered in one
        // go without running the event loop. No reply from the server can be handled between them,
        // which is what makes this a hard test of double sending.
        for (int i = 0; i < taps; ++i) {
            client->stage.processTouch(1, scene::TouchPhase::Began, at, now + 20 * i);
            client->stage.processTouch(1, scene::TouchPhase::Ended, at, now + 20 * i + 10);
        }
        qx::testing::runLoopUntil([] { return false; }, 300ms);
    }
    // True once an entry of the operation (with its body's ids) is in the log after `from`.
    bool asked(std::size_t from, const std::string& entry, std::chrono::milliseconds deadline = 10s) {
        // Stops at the first match, so it proves at least one request. Tests that need exactly one
        // count the entries again afterwards.
        return qx::testing::runLoopUntil([&] { return countOf(entriesFrom(from), entry) > 0; }, deadline);
    }
    // Counts entries that start with the text. "sendRespect" matches "sendRespect pf-friend"
    // whatever the id, while the longer form matches that friend's alone. An id is not closed off
    // at its end: a prefix ending in "1" would match "12" too.
    static long countOf(const std::vector<std::string>& entries, const std::string& prefix) {
        return std::count_if(entries.begin(), entries.end(),
                             [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }

    // Keep this order: the sandbox is constructed from the broker, and in reverse the client is
    // destroyed before both.
    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    std::unique_ptr<testing::NetworkClient> client;
    // Types of the start-up events in order of arrival; empty until the lobby stands or the
    // start-up fails.
    std::vector<std::string> startUp;
};

// The run name must differ from those of the other fixtures, because brokers, sandboxes and data
// folders are named after it.
class OwnProfileRunTest : public ProfileRunTest {
protected:
    OwnProfileRunTest() : ProfileRunTest("profile-own") {}
};

class FriendProfileRunTest : public ProfileRunTest {
protected:
    FriendProfileRunTest() : ProfileRunTest("profile-friend") {}
};

class PagesProfileRunTest : public ProfileRunTest {
protected:
    PagesProfileRunTest() : ProfileRunTest("profile-pages") {}
};

TEST_F(OwnProfileRunTest, TheOwnProfileShowsWhatTheStartUpLoadedAndAsksNothing) {
    ASSERT_TRUE(startedAndQuiet()) << ::testing::PrintToString(startUp) << said();
    // Taken once the log is still, so late start-up loads are not blamed on the profile page.
    const std::size_t before = requests().size();
    ASSERT_TRUE(openProfileOf(injector().getInstance<UserApplicationModel>())) << said();
    // Past the 15 s of the online poll: the player is never registered for it.
    qx::testing::runLoopUntil([] { return false; }, 16s);
    EXPECT_TRUE(profileShowing());
    // Just the profile loads and the online poll are ruled out; other requests in these 16 s would
    // not fail the test.
    const auto after = entriesFrom(before);
    for (const auto& operation : kProfileLoads) {
        EXPECT_EQ(countOf(after, operation), 0) << ::testing::PrintToString(after);
    }
    EXPECT_EQ(countOf(after, "getUsersOnlineList"), 0) << ::testing::PrintToString(after);
}

TEST_F(FriendProfileRunTest, AFriendsProfileLoadsInOrderAndPollsHisStatusOnlyWhileItShows) {
    ASSERT_TRUE(startedAndQuiet()) << ::testing::PrintToString(startUp) << said();
    auto users = injector().getInstance<UserService>();
    // Checked first because the rest of the test is about a friend; without this a missing friend
    // would show up later as a puzzling difference in the loads.
    ASSERT_TRUE(injector().getInstance<UserApplicationModel>()->getFriendByGlobalUserId(kFriend))
        << "the start-up did not load the friend";
    // This model is handed to the popup and read again below, so the values checked later are the
    // ones the page's loads have filled in.
    const auto friendUser = users->getOrCreateUserBaseModel(kFriend);
    const std::size_t before = requests().size();
    // Read before the popup is asked for, so the poll times below include the time the opening
    // takes.
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(openProfileOf(friendUser)) << said();

    // The four loads, once each, in their order, each for the friend.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return countOf(entriesFrom(before), "getUserRespects " + std::string(kFriend)) > 0; }, 15s))
        << ::testing::PrintToString(entriesFrom(before)) << said();
    // The wait above was for the last of the four loads, so the three before it should be in the
    // log by now.
    const auto loads = entriesFrom(before);
    std::vector<std::string> ordered;
    for (const auto& entry : loads) {
        for (const auto& operation : kProfileLoads) {
            // Entries keep their log order here, so the comparison below catches a wrong order, a
            // missing load and a repeated one, which would be a fifth element. The trailing space
            // demands an id after the whole operation name.
            if (entry.rfind(operation + " ", 0) == 0) {
                ordered.push_back(entry);
            }
        }
    }
    EXPECT_EQ(ordered,
              (std::vector<std::string>{"getStrangeUserInfo pf-friend", "getUserCurrencies pf-friend",
                                        "isUserOnline pf-friend", "getUserRespects pf-friend"}));
    EXPECT_EQ(countOf(loads, "getUsersOnlineList"), 0) << "no poll before its first 15 s";
    // The page took the answers.
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return friendUser->respectsAmount() == 12; }, 5s));
    // Read without a further wait: the respects were asked for last, and their answer has just
    // been seen.
    EXPECT_TRUE(friendUser->isOnline());
    EXPECT_EQ(friendUser->getCurrencyAmountById(0), 250000);

    // The poll every 15 s while the page shows: two by 31 s, each naming the friend.
    std::vector<double> polls;
    // Counts polls for anyone, so that a poll naming another player is noticed too; the ids are
    // checked further down.
    const auto pollCount = [&] { return countOf(entriesFrom(before), "getUsersOnlineList"); };
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            // Stamps a poll with the seconds since the opening when the log has grown past what
            // was recorded. After a first poll at 15.2 s the list is {15.2}, and the wait ends
            // with the second entry, at about 30 s.
            if (static_cast<std::size_t>(pollCount()) > polls.size()) {
                polls.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
            }
            return polls.size() >= 2;
        },
        40s))
        << ::testing::PrintToString(entriesFrom(before));
    // The polls are due at 15 s and 30 s. The bounds allow half a second early and five seconds
    // late, for the opening and a slow machine.
    EXPECT_GE(polls[0], 14.5);
    EXPECT_LT(polls[0], 20.0);
    EXPECT_GE(polls[1], 29.5);
    EXPECT_LT(polls[1], 35.0);
    const auto polled = entriesFrom(before);
    EXPECT_EQ(countOf(polled, "getUsersOnlineList pf-friend"), 2) << ::testing::PrintToString(polled);
    EXPECT_TRUE(profileShowing());

    // Closed, the page asks nothing more.
    closeProfile();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !profileShowing(); }, 5s));
    // Taken after the popup is gone, so a request sent during the closing is not counted as one
    // after it.
    const std::size_t closed = requests().size();
    // Longer than one 15 s interval, so a poll that was still running would appear in the log.
    qx::testing::runLoopUntil([] { return false; }, 16s);
    const auto afterClose = entriesFrom(closed);
    EXPECT_EQ(countOf(afterClose, "getUsersOnlineList"), 0) << ::testing::PrintToString(afterClose);
    for (const auto& operation : kProfileLoads) {
        EXPECT_EQ(countOf(afterClose, operation), 0) << ::testing::PrintToString(afterClose);
    }
}

TEST_F(PagesProfileRunTest, TheFriendsRewardPagesEachAskForHisRecordsOnce) {
    ASSERT_TRUE(startedAndQuiet()) << ::testing::PrintToString(startUp) << said();
    const auto friendUser = injector().getInstance<UserService>()->getOrCreateUserBaseModel(kFriend);
    auto popups = injector().getInstance<theme::PopupManager>();
    // Page name and the one entry its opening must add to the log, with the friend's id in it.
    const std::pair<const char*, std::string> pages[] = {
        {profile::PopupUserProfile::GIFTS, "getUserPresents pf-friend"},
        {profile::PopupUserProfile::ACHIEVEMENTS, "getUserAchievements pf-friend"},
        {profile::PopupUserProfile::COLLECTIONS, "getUserCollections pf-friend"},
    };
    for (const auto& [page, load] : pages) {
        SCOPED_TRACE(page);
        // A new mark for each page, so that the loads of the page before are left out.
        const std::size_t before = requests().size();
        popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                          profile::UserProfilePopupData{friendUser, std::string(page)});
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return countOf(entriesFrom(before), load) > 0; }, 10s))
            << ::testing::PrintToString(entriesFrom(before)) << said();
        // Half a second more for a repeated load to arrive before the exact count.
        qx::testing::runLoopUntil([] { return false; }, 500ms);
        EXPECT_EQ(countOf(entriesFrom(before), load), 1) << ::testing::PrintToString(entriesFrom(before));
        // The next page then starts from a newly opened popup instead of a switch within an open
        // one.
        closeProfile();
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !profileShowing(); }, 5s));
    }
}

// The player's taps, over a start-up with 45 friends (pf-friend seated at table 7001), three
// respects left, ten coins, a complete collection and one black-listed player.
class ActionsProfileRunTest : public ProfileRunTest {
protected:
    // The actions scenario goes in front of profile.json and desktop.json.
    explicit ActionsProfileRunTest(const std::string& run)
        : ProfileRunTest(run, {qx::testing::kProfileActionsScenario}) {}
    std::shared_ptr<UserBaseModel> user(const std::string& id) {
        return injector().getInstance<UserService>()->getOrCreateUserBaseModel(id);
    }
    // The shown profile page once the player's data came, else none.
    profile::ProfileView* profilePageOf(const std::shared_ptr<UserBaseModel>& shown) {
        // Respects above zero serve as the sign that the player's data has come. A player who has
        // none would cost the full 10 s. The wait's result is not used: whether a page is returned
        // depends on openPage() alone.
        auto* page = openPage<profile::ProfileView>(shown, profile::PopupUserProfile::PROFILE);
        qx::testing::runLoopUntil([&] { return shown->respectsAmount() > 0; }, 10s);
        qx::testing::runLoopUntil([] { return false; }, 500ms);
        return page;
    }
    template <class Popup>
    Popup* popupShown() {
        // Polls because the popup comes some time after the tap that asks for it. Gives nullptr
        // after 5 s; a popup that is found gets 800 ms to finish opening, so its buttons can be
        // tapped.
        Popup* shown = nullptr;
        qx::testing::runLoopUntil(
            [&] {
                shown = dynamic_cast<Popup*>(popups()->getPopup(theme::PopupClass::of<Popup>()));
                return shown != nullptr;
            },
            5s);
        qx::testing::runLoopUntil([] { return false; }, 800ms);
        return shown;
    }
};

// These tests use up respects, coins, friendships and the like, so each works on a sandbox of its
// own with the scenario's starting amounts.
class ExchangeProfileRunTest : public ActionsProfileRunTest {
protected:
    ExchangeProfileRunTest() : ActionsProfileRunTest("profile-exchange") {}
};
class RespectProfileRunTest : public ActionsProfileRunTest {
protected:
    RespectProfileRunTest() : ActionsProfileRunTest("profile-respect") {}
};
class FriendshipProfileRunTest : public ActionsProfileRunTest {
protected:
    FriendshipProfileRunTest() : ActionsProfileRunTest("profile-friendship") {}
};
class PullProfileRunTest : public ActionsProfileRunTest {
protected:
    PullProfileRunTest() : ActionsProfileRunTest("profile-pull") {}
};
class JoinProfileRunTest : public ActionsProfileRunTest {
protected:
    JoinProfileRunTest() : ActionsProfileRunTest("profile-join") {}
};
class BlackListProfileRunTest : public ActionsProfileRunTest {
protected:
    BlackListProfileRunTest() : ActionsProfileRunTest("profile-blacklist") {}
};
class UnlockProfileRunTest : public ActionsProfileRunTest {
protected:
    UnlockProfileRunTest() : ActionsProfileRunTest("profile-unlock") {}
};

TEST_F(ExchangeProfileRunTest, ADoubleTapExchangesACompleteCollectionOnce) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    // Marked before the page opens, unlike in most of these tests, so the check that no
    // collections were loaded covers the opening as well.
    const std::size_t before = requests().size();
    auto* page = openPage<profile::CollectionsView>(injector().getInstance<UserApplicationModel>(),
                                                    profile::PopupUserProfile::COLLECTIONS);
    ASSERT_NE(page, nullptr) << said();
    auto* row = dynamic_cast<profile::CollectionViewListItemRenderer*>(page->list().rendererForIndex(0));
    ASSERT_NE(row, nullptr);
    // The row has an exchange button just while its collection is complete, so a null pointer
    // stands for an incomplete one, here and at the end of the test.
    ASSERT_NE(row->exchangeButton(), nullptr) << "the start-up's collection is complete";
    // Both taps arrive before the first request can be answered, so the client itself has to hold
    // back the second.
    tap(*row->exchangeButton(), 2);
    ASSERT_TRUE(asked(before, "exchangeCollectionToCurrency 1"))
        << ::testing::PrintToString(entriesFrom(before));
    // Gives a second request time to reach the log; asked() returned at the first.
    qx::testing::runLoopUntil([] { return false; }, 1s);
    const auto after = entriesFrom(before);
    EXPECT_EQ(countOf(after, "exchangeCollectionToCurrency"), 1) << ::testing::PrintToString(after);
    EXPECT_EQ(countOf(after, "getUserCollections"), 0) << "the own collections came with the start-up";
    // Each item was held once or twice: the one pear left keeps the collection incomplete.
    EXPECT_EQ(row->exchangeButton(), nullptr);
}

TEST_F(RespectProfileRunTest, ARespectGoesToTheShownFriendAndCostsOneOfTheOwn) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    auto me = injector().getInstance<UserApplicationModel>();
    // A guard on the scenario: the 2.0 expected below is this 3.0 less the one respect sent.
    ASSERT_EQ(me->availableRespectsAmount(), 3.0);
    auto* page = profilePageOf(user(kFriend));
    ASSERT_NE(page, nullptr) << said();
    // Marked after the page has loaded, so its own loads are not among the entries.
    const std::size_t before = requests().size();
    tap(*page->button(profile::ProfileView::ON_BUTTON_RESPECT_TRIGGERED));
    ASSERT_TRUE(asked(before, "sendRespect pf-friend")) << ::testing::PrintToString(entriesFrom(before));
    // Read as soon as the request is in the log, without waiting for the count to change.
    EXPECT_EQ(me->availableRespectsAmount(), 2.0);
    EXPECT_EQ(countOf(entriesFrom(before), "sendRespect"), 1);
}

TEST_F(FriendshipProfileRunTest, AStrangerIsAskedForFriendshipAndAFriendshipEnds) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    struct Case {
        const char* id;
        const char* sent;
    };
    // The stranger comes first and the friend last, because the check after the loop waits for
    // that friendship to be gone.
    for (const Case& c :
         {Case{"pf-stranger", "askForFriendship pf-stranger"}, Case{kFriend, "cancelFriendship pf-friend"}}) {
        SCOPED_TRACE(c.id);
        auto* page = profilePageOf(user(c.id));
        ASSERT_NE(page, nullptr) << said();
        const std::size_t before = requests().size();
        // The same button serves both cases; whether the shown player is a friend decides which
        // confirmation opens.
        tap(*page->button(profile::ProfileView::ON_BUTTON_FRIEND_ADD_TRIGGERED));
        // Converted to a string so that the texts are compared and not the pointers.
        if (std::string(c.id) == kFriend) {
            auto* confirm = popupShown<profile::PopupRemoveFriendView>();
            ASSERT_NE(confirm, nullptr);
            tap(confirm->removeButton());
        } else {
            auto* confirm = popupShown<profile::PopupAddFriendView>();
            ASSERT_NE(confirm, nullptr);
            tap(confirm->sendButton());
        }
        ASSERT_TRUE(asked(before, c.sent)) << ::testing::PrintToString(entriesFrom(before));
        EXPECT_EQ(countOf(entriesFrom(before), c.sent), 1);
        // Clears the profile and anything left over it, so the next player starts from the bare
        // lobby.
        popups()->closeAll(true);
        qx::testing::runLoopUntil([] { return false; }, 500ms);
    }
    // The friendship ends with the server's push, which follows the cancellation.
    auto me = injector().getInstance<UserApplicationModel>();
    // Waits, because a logged request does not mean that the friend has already left the player's
    // list.
    EXPECT_TRUE(
        qx::testing::runLoopUntil([&] { return me->getFriendByGlobalUserId(kFriend) == nullptr; }, 5s));
}

TEST_F(PullProfileRunTest, APullAsksForTheNextTwentyFriendsInOneRequest) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    auto* page = openPage<profile::FriendsView>(injector().getInstance<UserApplicationModel>(),
                                                profile::PopupUserProfile::FRIENDS);
    ASSERT_NE(page, nullptr) << said();
    // The first 20 of the start-up's 45 friends; the pull should add the next 20.
    ASSERT_EQ(page->rowCount(), 20u);
    // Opening the page may send requests of its own. They must be over before the mark is taken,
    // or an avatar request among them would be counted as the pull's.
    settleLog();
    const std::size_t before = requests().size();
    // Raises the list's pull signal directly; no finger drag is played.
    page->list().pullUpdate().emit();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return page->rowCount() == 40u; }, 10s))
        << ::testing::PrintToString(entriesFrom(before)) << said();
    const auto after = entriesFrom(before);
    // An ASSERT, because the search below is dereferenced without a check and relies on there
    // being a match.
    ASSERT_EQ(countOf(after, "getUsersAvatarList"), 1) << ::testing::PrintToString(after);
    const auto pulled = std::find_if(after.begin(), after.end(), [](const std::string& e) {
        return e.rfind("getUsersAvatarList", 0) == 0;
    });
    // Twenty ids in one list have 19 commas between them; 19 ids would give 18.
    EXPECT_EQ(std::count(pulled->begin(), pulled->end(), ','), 19) << *pulled;
    EXPECT_EQ(pulled->find("pf-friend"), std::string::npos) << "a shown friend is not asked for again";
}

TEST_F(JoinProfileRunTest, JoiningAFriendAsksForHisTableAndLeavingReopensHisProfile) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    // Kept to the end, where the reopened page must show this very model.
    const auto friendUser = user(kFriend);
    auto* page = profilePageOf(friendUser);
    ASSERT_NE(page, nullptr) << said();
    // The button may come after the page itself, as it depends on the friend being seated, so it
    // is waited for before it is tapped.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return page->button(profile::ProfileView::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED) != nullptr; },
        5s))
        << "the friend sits at a table";
    bool created = false;
    // Added before the tap, so the event cannot slip by while the request is being checked.
    context().dispatcher().addEventListener(ApplicationEvent::CREATE_GAME,
                                            [&](events::Event&) { created = true; });
    const std::size_t before = requests().size();
    tap(*page->button(profile::ProfileView::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED));
    ASSERT_TRUE(asked(before, "getTableByGUID pf-friend")) << ::testing::PrintToString(entriesFrom(before));
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return created; }, 20s))
        << ::testing::PrintToString(entriesFrom(before)) << said();
    EXPECT_FALSE(profileShowing());
    // Lets the table run for a while before the player leaves it.
    qx::testing::runLoopUntil([] { return false; }, 2s);

    // The player leaves the table: the lobby comes back with the friend's profile.
    context().dispatcher().dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::LEAVE_GAME);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return profileShowing(); }, 20s)) << said();
    // Looked up again: `page` belonged to the popup that closed on the way to the table and must
    // not be used here.
    auto* popup = profilePopup();
    ASSERT_NE(popup, nullptr);
    auto* reopened =
        dynamic_cast<profile::ProfileView*>(popup->cachedView(profile::PopupUserProfile::PROFILE));
    ASSERT_NE(reopened, nullptr);
    // Compares pointers, so another model with the same id would not pass.
    EXPECT_EQ(reopened->data().get<profile::UserProfilePagePayload>()->user, friendUser);
}

TEST_F(BlackListProfileRunTest, TheRemoveButtonTakesThePlayerOffTheBlackListWithOneRequest) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    auto* page = openPage<profile::BlackListView>(injector().getInstance<UserApplicationModel>(),
                                                  profile::PopupUserProfile::BLACK_LIST);
    ASSERT_NE(page, nullptr) << said();
    ASSERT_EQ(page->rowCount(), 1u) << "the start-up loaded one black-listed player";
    // The one row there is, which the size check above made certain.
    auto* row = dynamic_cast<profile::BlackListItemRenderer*>(page->list().rendererForIndex(0));
    ASSERT_NE(row, nullptr);
    const std::size_t before = requests().size();
    // Do not use `row` after this tap, since the row is taken out of the list.
    tap(row->removeButton());
    ASSERT_TRUE(asked(before, "removeUserFromBlackList pf-rude"))
        << ::testing::PrintToString(entriesFrom(before));
    // The row goes at once; the player's profile does not open for the tap on the button.
    EXPECT_EQ(page->rowCount(), 0u);
    // Time for a second removal or a profile load to show up before the counts.
    qx::testing::runLoopUntil([] { return false; }, 1s);
    const auto after = entriesFrom(before);
    EXPECT_EQ(countOf(after, "removeUserFromBlackList"), 1) << ::testing::PrintToString(after);
    // This is the first load of another player's page, so its absence shows that the tap did not
    // also count as a tap on the row.
    EXPECT_EQ(countOf(after, "getStrangeUserInfo"), 0) << ::testing::PrintToString(after);
    // The black list is a page of this same popup, which must stay open after the removal.
    EXPECT_TRUE(profileShowing());
}

TEST_F(UnlockProfileRunTest, UnlockingAStrangersSocialProfileSendsOneRequestAndTheCoinsMoveByThePush) {
    ASSERT_TRUE(inTheLobby()) << ::testing::PrintToString(startUp) << said();
    auto me = injector().getInstance<UserApplicationModel>();
    // Currency 3 is the coins. Waiting for 10 gives the later checks a known starting amount.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return me->getCurrencyAmountById(3) == 10; }, 5s));
    const auto stranger = user("pf-stranger");
    auto* page = profilePageOf(stranger);
    ASSERT_NE(page, nullptr) << said();
    // Makes sure that the button exists before the next line dereferences it.
    ASSERT_NE(page->button(profile::ProfileView::ON_BUTTON_SOCIAL_TRIGGERED), nullptr);
    tap(*page->button(profile::ProfileView::ON_BUTTON_SOCIAL_TRIGGERED));
    auto* unlock = popupShown<profile::PopupUnlockUserSocialView>();
    ASSERT_NE(unlock, nullptr) << said();
    // Marked with the confirmation already open, so the entries start with what its button sends.
    const std::size_t before = requests().size();
    tap(unlock->button());
    ASSERT_TRUE(asked(before, "openUserProfile pf-stranger"))
        << ::testing::PrintToString(entriesFrom(before));
    // Checked without a wait: by the time the request is logged the confirmation must have closed.
    EXPECT_FALSE(popups()->isPopupShowing(theme::PopupClass::of<profile::PopupUnlockUserSocialView>()));
    // The reply opens the profile; the client takes no coin of its own.
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return me->profile().openedUsers().count("pf-stranger") > 0; }, 5s))
        << said();
    // Looked at between the reply and the push. A client that took the price itself would already
    // show 6 here instead of 10.
    EXPECT_EQ(me->getCurrencyAmountById(3), 10);
    // The push brings the balance from 10 to 6, so the unlocking cost 4 coins.
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return me->getCurrencyAmountById(3) == 6; }, 5s))
        << "the server's currency push sets the balance";
    // Counted last, after the reply and the push, so a late second request would be seen too.
    EXPECT_EQ(countOf(entriesFrom(before), "openUserProfile"), 1)
        << ::testing::PrintToString(entriesFrom(before));
}

}  // namespace
}  // namespace qx::app
