/*
 * Runs requests for a top list through the mapped guard and command to a scripted client and back.
 * An ask goes out as getTop; its rows then lead to one getUsersAvatarList request, and after that
 * answer the response event is recorded as text in replies. Tests supply each server answer by
 * hand, so they decide which request finishes first. In answer(), -1 picks the latest request sent
 * and other numbers pick by position, counting from 0.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "base/ApplicationEvent.h"
#include "users/top/UserTopCommands.h"
#include "users/top/UserTopService.h"

namespace qx::users::test {
namespace {

using nlohmann::json;

class UserTopTest : public ::testing::Test, public ServerFixture {
protected:
    // Each reply: "type: id,id,...".
    std::vector<std::string> replies;

    UserTopTest() {
        commands.map(ApplicationEvent::GET_USER_TOP)
            .toCommand<GetUserTopCommand>()
            .withGuards<GetUserTopGuard>();
        bus->addEventListener(ApplicationEvent::ON_USER_TOP_RESPONSE, [this](events::Event& e) {
            const auto& data = *dataOf<UserTopResponseData>(e);
            // The text is the type, a colon, then a space before each id: type 0 with A and B
            // gives "0: A B", and an empty list gives just "0:".
            std::string text = std::to_string(data.type) + ":";
            for (const auto& entry : data.userTopModels) {
                text += " " + entry->globalUserId();
            }
            replies.push_back(text);
        });
    }
    void ask(std::int32_t type) {
        bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GET_USER_TOP, type);
    }
    static json top(std::initializer_list<std::pair<const char*, double>> rows) {
        // Starting from json::array() keeps the list an array even without rows; a default json
        // value would be null.
        json list = json::array();
        for (const auto& [id, gain] : rows) {
            list.push_back({{"globalUserId", id}, {"gain", gain}});
        }
        return {{"listUsers", list}};
    }
    static json avatars(std::initializer_list<const char*> ids) {
        json list = json::array();
        for (const char* id : ids) {
            list.push_back({{"globalUserId", id}, {"nickName", std::string("n") + id}});
        }
        return {{"users", list}};
    }
};

TEST_F(UserTopTest, ADoubledListIsFixedAndLoadedWithOneAvatarRequest) {
    ask(0);
    EXPECT_EQ(client.sent.back()->message(), (json{{"topId", 0}}));
    // Each row comes twice in a row, so six rows shrink to three, and the avatar request names
    // each player once.
    answer(-1, top({{"A", 9}, {"A", 9}, {"B", 5}, {"B", 5}, {"C", 1}, {"C", 1}}));
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "A,B,C"}}));
    answer(-1, avatars({"A", "B", "C"}));
    EXPECT_EQ(replies, std::vector<std::string>{"0: A B C"});
    EXPECT_EQ(sentMethods(), (std::vector<std::string>{"getTop", "getUsersAvatarList"}));
    // The avatar answer reaches the registry's own model, so any holder of "B" sees the nickname.
    EXPECT_EQ(users()->getOrCreateUserBaseModel("B")->nickName(), "nB");
}

TEST_F(UserTopTest, TheFixUpLeavesOtherListsAlone) {
    struct Case {
        json body;
        std::vector<std::string> ids;
    };
    // A lone pair stays as it is, and so do repeats that are not neighbours. The odd list A, A, B
    // still loses one A, so an even row count is not required for the fix-up.
    const Case cases[] = {
        {top({{"A", 1}, {"A", 1}}), {"A", "A"}},
        {top({{"A", 1}, {"B", 1}, {"A", 1}, {"B", 1}}), {"A", "B", "A", "B"}},
        {top({{"A", 1}, {"A", 1}, {"B", 1}}), {"A", "B"}},
    };
    for (const Case& c : cases) {
        UserTopWrapperContract record;
        server::records::DecodeReport report;
        server::records::decodeInto(c.body, record, report);
        // The processor is applied straight to a decoded record, with no request or command
        // involved.
        const auto out = FixTopDataResultProcessor().apply(record);
        std::vector<std::string> ids;
        for (const auto& row : *out.as<UserTopWrapperContract>().listUsers) {
            ids.push_back(*row.globalUserId);
        }
        EXPECT_EQ(ids, c.ids) << c.body.dump();
    }
}

TEST_F(UserTopTest, CachedTopRepliesAtOnceAndARunningOneWaits) {
    ask(0);
    ask(6);
    // Running state is kept per type: 6 goes out beside 0, but a second 0 is dropped, so two asks
    // for it end in a single reply.
    ask(0);  // in flight: nothing sent, no reply
    EXPECT_EQ(sentMethods(), (std::vector<std::string>{"getTop", "getTop"}));
    answer(0, top({{"A", 2}}));
    answer(-1, avatars({"A"}));
    EXPECT_EQ(replies, std::vector<std::string>{"0: A"});
    ask(6);  // still running
    EXPECT_EQ(replies.size(), 1u);
    // Position 1 is the getTop for type 6; the avatar request for type 0 was sent after it and
    // took position 2.
    answer(1, top({{"B", 1}}));
    answer(-1, avatars({"B"}));
    ask(0);  // cached
    EXPECT_EQ(replies, (std::vector<std::string>{"0: A", "6: B", "0: A"}));
    EXPECT_EQ(sentMethods().size(), 4u);
}

TEST_F(UserTopTest, RowsWithoutGainAreLeftOutAndAnEmptyListSkipsTheAvatars) {
    ask(1);
    // No row survives: the gains 0 and -1 are not positive, and the last id is blank. With no
    // players left, the empty reply goes out without an avatar request.
    answer(-1, top({{"A", 0}, {"B", -1}, {" ", 5}}));
    EXPECT_EQ(replies, std::vector<std::string>{"1:"});
    EXPECT_EQ(sentMethods(), std::vector<std::string>{"getTop"});
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "cannot create user top model"));
}

TEST_F(UserTopTest, AFailedListIsRepliedEmptyButNotCached) {
    client.connected = false;
    ask(2);
    // Without a connection the failure comes back during the ask itself, so the requester is not
    // left waiting.
    EXPECT_EQ(replies, std::vector<std::string>{"2:"});
    client.connected = true;
    ask(2);  // loads again
    EXPECT_EQ(sentMethods(), std::vector<std::string>{"getTop"});
    answer(-1, top({{"A", 3}}));
    answer(-1, avatars({"A"}));
    EXPECT_EQ(replies.back(), "2: A");
}

TEST_F(UserTopTest, ReleasingTheCachedRowsReleasesAPlayerOncePerList) {
    for (const std::int32_t type : {0, 6}) {
        ask(type);
        answer(-1, top({{"A", 3}}));
        answer(-1, avatars({"A"}));
    }
    // The unchecked cast relies on the registry being mapped with a UserCacheService; another
    // cache type would make it undefined behaviour.
    auto& cache = static_cast<UserCacheService&>(users()->cache());
    const auto before = cache.retainCount("A");
    injector.getInstance<UserTopService>()->removeUnretainedUsers();
    // Player A stands in two cached lists, 0 and 6, and each list gives back one retain. Comparing
    // with the earlier count keeps other retains of A out of the result.
    EXPECT_EQ(cache.retainCount("A"), before - 2);
    for (const std::int32_t type : {4, 5, 10, -1}) {
        EXPECT_FALSE(UserTopService::isValidTopType(type)) << type;
    }
    EXPECT_TRUE(UserTopService::isValidTopType(9));
}

}  // namespace
}  // namespace qx::users::test
