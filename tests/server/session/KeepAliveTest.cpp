#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "server/session/ServerEvent.h"
#include "server/session/SessionFixture.h"

namespace qx::server {
namespace {

using testing::SessionFixture;

class KeepAliveTest : public SessionFixture {
protected:
    KeepAliveTest() {
        connectOpen();
        user->id = "g-1";
        for (const char* type : {ServerEvent::KEEP_ALIVE_RESPONSE, ServerEvent::KEEP_ALIVE_ERROR,
                                 ServerEvent::KEEP_ALIVE_TIME_OUT, ServerEvent::INVALID_SESSION}) {
            listen(type);
        }
    }
    KeepAliveService& service() {
        return static_cast<KeepAliveService&>(*injector.getInstance<IKeepAliveService>());
    }
    std::shared_ptr<IRequest> current() { return lastSent("keepAlive"); }
    void answer(std::int64_t afterMs = 0) {
        runtime.advance(afterMs);
        reply("AuthProvider", current(), "{}");
    }
};

TEST_F(KeepAliveTest, OneRequestAtOnceThenEveryTenSecondsAfterAReply) {
    service().start();
    ASSERT_EQ(sentCount("keepAlive"), 1);
    EXPECT_EQ(lastSentRecord("keepAlive")->headers.getText("global_user_id_prop"), "g-1");
    const std::shared_ptr<IRequest> first = current();
    const std::string id = first->correlationID();
    answer(120);
    EXPECT_EQ(raised, std::vector<std::string>{"keep_alive_response"});
    runtime.advance(9999);
    EXPECT_EQ(sentCount("keepAlive"), 1);
    runtime.advance(1);
    ASSERT_EQ(sentCount("keepAlive"), 2);
    EXPECT_EQ(current()->correlationID(), id) << "one request, one correlation id";
    EXPECT_EQ(current(), first);
    service().start();
    EXPECT_EQ(sentCount("keepAlive"), 2) << "a second start sends nothing";
}

TEST_F(KeepAliveTest, TimeOutsResendAtOnceTheFourthEndsTheSession) {
    service().start();
    for (int i = 1; i <= 3; ++i) {
        runtime.advance(15'000);
        EXPECT_EQ(sentCount("keepAlive"), 1 + i) << "time-out " << i << " resends at once";
    }
    runtime.advance(15'000);
    EXPECT_EQ(sentCount("keepAlive"), 4);
    const std::vector<std::string> expected = {"keep_alive_time_out", "keep_alive_time_out",
                                               "keep_alive_time_out", "invalid_session",
                                               "keep_alive_time_out"};
    EXPECT_EQ(raised, expected);
    EXPECT_FALSE(service().running());
}

TEST_F(KeepAliveTest, AReplyBetweenTimeOutsResetsTheCount) {
    service().start();
    runtime.advance(15'000);
    runtime.advance(15'000);
    answer();
    runtime.advance(10'000);
    for (int i = 0; i < 3; ++i) {
        runtime.advance(15'000);
    }
    EXPECT_TRUE(service().running()) << "three in a row again, not five";
}

TEST_F(KeepAliveTest, ErrorIdsChooseResendOrStop) {
    struct Case {
        int id;
        bool stops;
    };
    const std::vector<Case> cases = {{OperationError::UNKNOWN_ERROR, false},
                                     {OperationError::FAIL_PARSE_DATA, false},
                                     {OperationError::NOT_CONNECTED, true},
                                     {OperationError::INVALID_SESSION, true},
                                     {OperationError::ERROR_STATUS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        raised.clear();
        service().start();
        const int before = sentCount("keepAlive");
        failRequest(current(), c.id);
        EXPECT_EQ(service().running(), !c.stops);
        if (c.stops) {
            EXPECT_EQ(raised, (std::vector<std::string>{"keep_alive_error", "invalid_session"}));
            EXPECT_EQ(sentCount("keepAlive"), before);
        } else {
            EXPECT_EQ(raised, std::vector<std::string>{"keep_alive_error"});
            EXPECT_EQ(sentCount("keepAlive"), before + 1);
        }
        service().stop();
    }
}

TEST_F(KeepAliveTest, ErrorAnswersResendAtOnceOnlyThreeTimesInARow) {
    service().start();
    for (int i = 0; i < 3; ++i) {
        failRequest(current(), OperationError::UNKNOWN_ERROR);
    }
    EXPECT_EQ(sentCount("keepAlive"), 4);
    failRequest(current(), OperationError::UNKNOWN_ERROR);
    EXPECT_EQ(sentCount("keepAlive"), 4) << "the fourth waits the normal delay";
    runtime.advance(10'000);
    EXPECT_EQ(sentCount("keepAlive"), 5);
}

TEST_F(KeepAliveTest, AReplyWhileDisconnectedEndsTheSessionWithoutAResponse) {
    service().start();
    connection->drop();
    answer();
    EXPECT_EQ(raised, std::vector<std::string>{"invalid_session"});
    EXPECT_FALSE(service().running());
}

TEST_F(KeepAliveTest, AveragesOfTheLatestRoundTrips) {
    struct Case {
        std::vector<std::int64_t> trips;
        double mean3;
    };
    const std::vector<Case> cases = {{{}, std::nan("")}, {{100, 300}, 200}, {{100, 200, 300, 400, 500}, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trips.size());
        service().stop();
        service().start();
        for (std::size_t i = 0; i < c.trips.size(); ++i) {
            answer(c.trips[i]);
            runtime.advance(10'000);
            if (i == 0) {
                // Errors and time-outs add nothing.
                failRequest(current(), OperationError::UNKNOWN_ERROR);
                runtime.advance(15'000);
            }
        }
        if (std::isnan(c.mean3)) {
            EXPECT_TRUE(std::isnan(service().getLastAverageData(3)));
        } else {
            EXPECT_DOUBLE_EQ(service().getLastAverageData(3), c.mean3);
        }
        EXPECT_EQ(service().roundTripCount(), c.trips.size());
    }
}

}  // namespace
}  // namespace qx::server

namespace qx::server {
namespace {

class KeepAliveStepTest : public testing::SessionFixture {
public:
    KeepAliveStepTest() {
        connectOpen();
        user->id = "g-1";
    }
};

TEST_F(KeepAliveStepTest, StepSucceedsOnTheFirstReplyAndFailsOnTheFirstErrorOrTimeOut) {
    struct Case {
        const char* name;
        std::function<void(KeepAliveStepTest&)> answer;
        int error;  // 0: success
    };
    const std::vector<Case> cases = {
        {"reply", [](KeepAliveStepTest& t) { t.reply("AuthProvider", t.lastSent("keepAlive"), "{}"); }, 0},
        {"error",
         [](KeepAliveStepTest& t) { failRequest(t.lastSent("keepAlive"), OperationError::UNKNOWN_ERROR); },
         ServerError::KEEP_ALIVE},
        {"time-out", [](KeepAliveStepTest& t) { t.runtime.advance(15'000); }, ServerError::KEEP_ALIVE},
    };
    auto& service = *injector.getInstance<IKeepAliveService>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.stop();
        auto ran = run<StartSendKeepAliveCommand>();
        c.answer(*this);
        ASSERT_TRUE(ran->completed());
        EXPECT_EQ(errorIdOf(*ran), c.error);
        EXPECT_EQ(static_cast<KeepAliveService&>(service).running(), c.error == 0)
            << "a failed step stops the loop, also the resend of a time-out";
    }
}

TEST_F(KeepAliveStepTest, DisconnectSendsLogoutUnlessToldNot) {
    for (bool isLogout : {true, false}) {
        SCOPED_TRACE(isLogout);
        if (!connection->connected) {
            connectOpen();
        }
        injector.getInstance<IKeepAliveService>()->start();
        sent().clear();
        auto child = injector.createChild();
        if (!isLogout) {
            child->map<bool>(ServerDisconnectCommand::IS_LOGOUT).toValue(std::make_shared<bool>(false));
        }
        EXPECT_TRUE(child->instantiate<IsServerConnectedGuard>()->approve());
        child->instantiate<ServerDisconnectCommand>()->execute();
        EXPECT_EQ(sentCount("logout"), isLogout ? 1 : 0);
        EXPECT_FALSE(static_cast<KeepAliveService&>(*injector.getInstance<IKeepAliveService>()).running());
        EXPECT_FALSE(connection->connected);
        EXPECT_FALSE(injector.getInstance<ServerAuthModel>()->authContract().has_value());
        EXPECT_FALSE(child->instantiate<IsServerConnectedGuard>()->approve());
    }
    EXPECT_FALSE(injector.hasMapping<bool>(ServerDisconnectCommand::IS_LOGOUT))
        << "the shared injector never holds the flag";
}

}  // namespace
}  // namespace qx::server
