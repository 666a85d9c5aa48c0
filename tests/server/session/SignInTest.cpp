#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "server/session/CreateNewUserCommands.h"
#include "server/session/ServerAuthCommand.h"
#include "server/session/SessionFixture.h"

namespace qx::server {
namespace {

using logging::LogLevel;
using nlohmann::json;
using testing::SessionFixture;

class SignInTest : public SessionFixture {
protected:
    SignInTest() { connectOpen(); }
    std::shared_ptr<Ran> signIn(const std::string& body) {
        auto ran = run<ServerAuthCommand>();
        reply("AuthProvider", lastSent("authUser"), body);
        return ran;
    }
};

TEST_F(SignInTest, RepliesChooseTheOutcome) {
    struct Case {
        const char* name;
        std::string body;
        int error;  // 0: signed in
        const char* line;
    };
    const json ban = {{"banDate", "2027-01-02T10:00:00Z"}, {"banReasonTag", "spam"}, {"banReason", "ads"}};
    const std::vector<Case> cases = {
        {"session id", json{{"sessionID", "s-1"}, {"globalUserID", "g-1"}}.dump(), 0, "user auth: "},
        {"session id wins over maintenance",
         json{{"sessionID", "s-1"}, {"globalUserID", "g-1"}, {"status", "TECHNICAL_WORK"}}.dump(), 0,
         "user auth: "},
        {"session id wins over a ban", json{{"sessionID", "s-1"}, {"banAttributes", ban}}.dump(), 0,
         "user auth: "},
        {"maintenance in lower case", json{{"status", "technical_work"}}.dump(), ServerError::TECHNICAL_WORK,
         "technical works: "},
        {"banned", json{{"banAttributes", ban}}.dump(), ServerError::USER_GAME_BANNED, "user game banned: "},
        {"blank session id", json{{"sessionID", "   "}, {"globalUserID", "g-1"}}.dump(),
         ServerError::INVALID_SESSION_ID, "user auth error: "},
        {"other status", json{{"status", "OK"}}.dump(), ServerError::INVALID_SESSION_ID, "user auth error: "},
        {"no record", "{}", ServerError::INVALID_SESSION_ID, "invalid result contract: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        auto ran = signIn(c.body);
        ASSERT_TRUE(ran->completed());
        EXPECT_EQ(ran->success(), c.error == 0);
        EXPECT_EQ(errorIdOf(*ran), c.error);
        bool found = false;
        for (const auto& e : log->entries()) {
            found = found || e.text.find(c.line) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.line;
    }
}

TEST_F(SignInTest, SignedInSetsTheSessionHeaderAndTellsTheTrackers) {
    auto ran = signIn(json{{"sessionID", "session-secret-9"}, {"globalUserID", "g-42"}}.dump());
    EXPECT_TRUE(ran->success());
    EXPECT_EQ(connection->sendHeaders().getText("session_id"), "session-secret-9");
    EXPECT_EQ(tracker->userId, "g-42");
    const ISignInTracker::Properties expected = {{"stage_version", "production"},
                                                 {"social_net_type", "LOCAL"},
                                                 {"realm", "LOCAL_MOBILE"},
                                                 {"social_id", "dev-7"}};
    EXPECT_EQ(tracker->properties, expected);
    const json body = lastSentRecord("authUser")->body;
    EXPECT_EQ(body["isMobile"], true);
    for (const auto& e : log->entries()) {
        EXPECT_EQ(e.text.find("session-secret-9"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("local-secret-key"), std::string::npos) << e.text;
    }
}

TEST_F(SignInTest, ErrorsAndTheTimeOutAreServerErrorFour) {
    auto ran = run<ServerAuthCommand>();
    failRequest(lastSent("authUser"), OperationError::FAIL_PARSE_DATA);
    EXPECT_EQ(errorIdOf(*ran), ServerError::INVALID_SESSION_ID);
    ran = run<ServerAuthCommand>();
    runtime.advance(5000);
    EXPECT_EQ(errorIdOf(*ran), ServerError::INVALID_SESSION_ID);
    EXPECT_TRUE(log->contains(LogLevel::Error, "time out"));
}

TEST_F(SignInTest, NewUserIsCreatedThenSignsInAgain) {
    struct Case {
        const char* realm;
        bool anonymous;
    };
    for (const Case& c : std::vector<Case>{{"LOCAL_MOBILE", true}, {"GUEST", false}}) {
        SCOPED_TRACE(c.realm);
        social->auth.realm = c.realm;
        sent().clear();
        user->firstSession = false;
        signIn(json{{"sessionID", "s-1"}}.dump());
        auto ran = run<BootstrapCreateNewUserSequenceCommand>();
        EXPECT_TRUE(user->firstSession);
        auto create = lastSent("createUser");
        ASSERT_NE(create, nullptr);
        EXPECT_EQ(lastSentRecord("createUser")->body["anonymous"], c.anonymous);
        reply("UserProvider", create, R"({"ok":true})");
        runtime.advance(0);
        reply("AuthProvider", lastSent("authUser"),
              json{{"sessionID", "s-2"}, {"globalUserID", "g-new"}}.dump());
        runtime.advance(0);
        ASSERT_TRUE(ran->completed());
        EXPECT_TRUE(ran->success());
        EXPECT_EQ(sentCount("authUser"), 2);

        auto registered = run<ServerRegisterCommand>();
        EXPECT_EQ(user->id, "g-new");
        EXPECT_EQ(lastSentRecord("register")->headers.getText("global_user_id_prop"), "g-new");
        reply("AuthProvider", lastSent("register"), "{}");
        EXPECT_TRUE(registered->success());
    }
}

TEST_F(SignInTest, KnownUserCreatesNothing) {
    signIn(json{{"sessionID", "s-1"}, {"globalUserID", "g-1"}}.dump());
    sent().clear();
    auto ran = run<BootstrapCreateNewUserSequenceCommand>();
    runtime.advance(0);
    EXPECT_TRUE(ran->success());
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(user->firstSession);
}

TEST_F(SignInTest, AttemptCountsOfCreationAndRegistration) {
    signIn(json{{"sessionID", "s-1"}, {"globalUserID", "g-1"}}.dump());
    struct Case {
        const char* name;
        const char* method;
        std::function<std::shared_ptr<Ran>()> start;
        std::function<void(const std::shared_ptr<IRequest>&)> answer;
        int requests;
        int error;
    };
    auto timeOut = [this](const std::shared_ptr<IRequest>&) { runtime.advance(5000); };
    auto failWith = [](int id) { return [id](const std::shared_ptr<IRequest>& r) { failRequest(r, id); }; };
    const std::vector<Case> cases = {
        {"register times out", "register", [this] { return run<ServerRegisterCommand>(); }, timeOut, 3,
         ServerError::REGISTER},
        {"register refused", "register", [this] { return run<ServerRegisterCommand>(); },
         failWith(OperationError::ERROR_STATUS), 3, ServerError::REGISTER},
        {"register lost connection", "register", [this] { return run<ServerRegisterCommand>(); },
         failWith(OperationError::NOT_CONNECTED), 1, ServerError::REGISTER},
        {"create times out", "createUser", [this] { return run<CreateNewUserCommand>(); }, timeOut, 3, 0},
        {"create invalid session", "createUser", [this] { return run<CreateNewUserCommand>(); },
         failWith(OperationError::INVALID_SESSION), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent().clear();
        auto ran = c.start();
        for (int i = 0; i < 5 && !ran->completed(); ++i) {
            c.answer(lastSent(c.method));
        }
        ASSERT_TRUE(ran->completed());
        EXPECT_FALSE(ran->success());
        EXPECT_EQ(sentCount(c.method), c.requests);
        EXPECT_EQ(errorIdOf(*ran), c.error);
    }
}

TEST_F(SignInTest, ModelQueriesNeedAReply) {
    ServerAuthModel& model = *injector.getInstance<ServerAuthModel>();
    model.dispose();
    EXPECT_FALSE(model.isUserAuthentication());
    EXPECT_THROW(model.needCreatedUser(), ArgumentError);
    EXPECT_THROW(model.isUserBanned(), ArgumentError);
    EXPECT_THROW(model.serverTechnicalWorks(), ArgumentError);
    EXPECT_FALSE(model.sessionId().has_value());
}

}  // namespace
}  // namespace qx::server
