/*
 * Runs the start-up command that asks the server for the table blinds and checks what it leaves in
 * the service, the log and its outcome. The command sends through a real provider attached to a
 * fake client, and a good reply fills the service's stake levels. Bad content, error replies and
 * time-outs are retried up to three requests, then the command fails with the config error. The
 * guard approves a run only while the blinds are missing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/StartupErrors.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "table/session/blinds/GameInfoService.h"
#include "table/session/blinds/GetTableBlindsCommand.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class GetTableBlindsCommandTest : public ::testing::Test {
public:
    // The order of these members matters: the provider is built from the runtime and the service
    // from the provider.
    runtime::ManualRuntime runtime;
    inject::Injector injector;
    server::testing::FakeProviderClient client;
    std::shared_ptr<server::GameProvider> provider = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<GameInfoService> service = std::make_shared<GameInfoService>(provider);
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();

    GetTableBlindsCommandTest() {
        client.attach(*provider);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<IGameInfoService>().toValue(service);
    }

    std::shared_ptr<GetTableBlindsCommand> run() {
        auto command = std::make_shared<GetTableBlindsCommand>(injector);
        command->execute();
        return command;
    }
    // Answers the newest request, so after a retry the next call replies to the new try and not to
    // the old one.
    void answerLast(const json& body, std::optional<std::string> status = "ok") {
        const auto& r = client.sent.back();
        provider->onMessage(server::testing::replyTo(*r, std::move(status)), body.dump(), std::nullopt);
    }
    // Needs a command that has failed, because an empty exception pointer must not be rethrown. An
    // error of another type gives -1, which fails the comparison with the expected id.
    static int errorIdOf(const inject::AsyncCommand& command) {
        try {
            std::rethrow_exception(command.outcome()->error);
        } catch (const DataError& e) {
            return e.errorID();
        } catch (...) {
            return -1;
        }
    }
};

TEST_F(GetTableBlindsCommandTest, AGoodReplyFillsTheLevelsOnceForTheRun) {
    TableBlindsMissingGuard guard(injector);
    EXPECT_TRUE(guard.approve());
    auto command = run();
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent.back()->headers()->getText("method_name"), "getTableBlindes");

    answerLast({{"tableBlindes", {10, 50, 100, 200.5, 500, 1000}}});
    ASSERT_TRUE(command->isCompleted());
    EXPECT_TRUE(command->outcome()->success);
    EXPECT_TRUE(service->blindsAvailable());
    // The largest small blind in the reply is 100, which gives a deposit of 100 * 400 = 40000. The
    // middle level begins at 200.5, and its minimum bet is the whole number 200.
    EXPECT_EQ(service->stakeLevels().level(RoomType::SMALL).maxDeposit, 100 * 400);
    EXPECT_EQ(service->stakeLevels().level(RoomType::MIDDLE).minBet, 200);
    EXPECT_FALSE(guard.approve());
}

TEST_F(GetTableBlindsCommandTest, FailuresEndTheStartUpWithTheConfigError) {
    struct Row {
        const char* name;
        std::function<void(GetTableBlindsCommandTest&)> fail;
        std::size_t requests;
        const char* logLine;
    };
    const Row rows[] = {
        {"empty list",
         [](auto& t) {
             t.answerLast({{"tableBlindes", json::array()}});
         },
         3, "contract is not valid"},
        {"only blinds below 50",
         [](auto& t) {
             // Both values lie under 50, so no usable blind is left and the list is treated like
             // an empty one.
             t.answerLast({{"tableBlindes", {10, 25}}});
         },
         3, "contract is not valid"},
        {"error status",
         [](auto& t) {
             t.answerLast({{"error", "bad"}}, "error");
         },
         3, "error: can't get table blinds"},
        {"time-out", [](auto& t) { t.runtime.advance(5000); }, 3, "time out: can't get table blinds"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client.sent.clear();
        log->clear();
        auto command = run();
        // Each failure meets one try, and the loop stops once the command has ended. Ending too
        // early would show in the request count.
        for (int i = 0; i < 3 && command->isRunning(); ++i) {
            row.fail(*this);
        }
        EXPECT_EQ(client.sent.size(), row.requests);
        ASSERT_TRUE(command->isCompleted());
        EXPECT_FALSE(command->outcome()->success);
        EXPECT_EQ(errorIdOf(*command), ServerError::GET_CONFIG);
        EXPECT_TRUE(log->contains(logging::LogLevel::Error, row.logLine));
        // The levels stay unset after a failure, so each row starts from the same state.
        EXPECT_FALSE(service->blindsAvailable());
    }
}

TEST_F(GetTableBlindsCommandTest, AConnectionErrorEndsAtOnce) {
    client.connected = false;
    auto command = run();
    // A single step of the runtime ends the command. There is no request and no retry, yet the
    // error id is the same as after three failed tries.
    runtime.advance(16);
    ASSERT_TRUE(command->isCompleted());
    EXPECT_FALSE(command->outcome()->success);
    EXPECT_EQ(errorIdOf(*command), ServerError::GET_CONFIG);
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "error: can't get table blinds"));
}

}  // namespace
}  // namespace qx::table::test
