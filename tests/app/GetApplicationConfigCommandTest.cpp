/*
 * Checks that the configuration loads are all requested at once while their replies take effect
 * one by one, in the order of GetApplicationConfigCommand::loads(). The fixture maps a scripted
 * command under each load's name; that command parks its request in the shared ConfigServer, and
 * answer() plays the server by calling the newest responder of a named load. A reply that comes
 * before its load's turn is held, so the tests compare the order of the answers with the order in
 * ConfigServer::applied. Mappings and the loaded set must be ready before start(), which builds
 * and runs the command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/GetApplicationConfigCommand.h"
#include "core/errors/Error.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"
#include "platform/inject/SequenceCommand.h"
#include "server/IResponder.h"
#include "server/OperationError.h"
#include "server/RetryingRequestCommand.h"

namespace qx::app {
namespace {

// The server of the loads: it keeps each request for the test to answer, and the loads
// write down what they applied.
struct ConfigServer {
    struct Request {
        std::string load;
        // Shared ownership keeps the responder callable after its load has failed or been
        // cancelled, which the tests need to deliver late replies.
        std::shared_ptr<server::IResponder> responder;
    };
    std::vector<Request> requests;
    // Filled from the success handlers, so it shows the order in which replies were let through,
    // not the order in which the test answered.
    std::vector<std::string> applied;

    std::vector<std::string> sentLoads() const {
        std::vector<std::string> names;
        for (const Request& request : requests) {
            names.push_back(request.load);
        }
        return names;
    }
    // Each attempt adds a request of its own, so 1 means no retry and 2 means one retry.
    int sent(const std::string& load) const {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const Request& r) { return r.load == load; }));
    }
    // Searches from the back because a retry appends a second request under the same name, and
    // only the newest attempt is waiting for an answer. Asking for a load that sent nothing
    // throws, so a wrong script fails the test instead of reaching a stale responder.
    server::IResponder& last(const std::string& load) {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->load == load) {
                return *it->responder;
            }
        }
        throw std::logic_error("no request of " + load);
    }
};

// A configuration load as the features write one: three attempts, an error reply or a
// time-out is a failed attempt, and the last failure carries an error naming the load.
class ScriptedLoad : public server::RetryingRequestCommand {
public:
    ScriptedLoad(inject::Injector& injector, std::string name)
        : RetryingRequestCommand(injector),
          name_(std::move(name)),
          server_(injector.getInstance<ConfigServer>()) {
        setLimit(3);
    }
    // Runs once per attempt, so a retried load pushes another request with a new responder. The
    // error and time-out handlers are empty because the retrying responder itself counts those as
    // failed attempts; the error passed last is what the outcome carries once the third attempt
    // has failed.
    void executeInternal() override {
        server_->requests.push_back({name_, retryingResponder(
                                                [this](const server::Result&) {
                                                    server_->applied.push_back(name_);
                                                    dispatchComplete(true);
                                                },
                                                [](const server::OperationError&) {}, [] {},
                                                {.error = std::make_exception_ptr(Error(name_))})});
    }

private:
    std::string name_;
    std::shared_ptr<ConfigServer> server_;
};

// A load made of two loads of its own, as the wheel's lists are.
class TwoPartLoad final : public inject::SequenceCommand {
public:
    struct Part final : ScriptedLoad {
        // The step's payload is a string registered under "part", which lets one class serve as
        // both halves of the sequence with different names.
        explicit Part(inject::Injector& injector)
            : ScriptedLoad(injector, *injector.getInstance<std::string>("part")) {}
    };
    explicit TwoPartLoad(inject::Injector& injector) : SequenceCommand(injector, Mode::RunEveryStep) {
        addStep<Part>().withPayload<std::string>("wheel FREE", "part");
        addStep<Part>().withPayload<std::string>("wheel PAY", "part");
    }
};

// What a load whose guard refuses runs: nothing.
struct Skipped final : inject::ICommand {
    void execute() override {}
};

enum class Reply { Ok, Error, TimeOut };
struct Answer {
    const char* load;
    Reply reply;
};

class GetApplicationConfigCommandTest : public ::testing::Test {
protected:
    GetApplicationConfigCommandTest() {
        injector.map<logging::ILogger>().toValue(log);
        injector.map<ConfigServer>().toValue(server);
        for (const char* name : GetApplicationConfigCommand::loads()) {
            // The factory looks at loaded when it is called, not when it is mapped, so a test can
            // still fill the set after the fixture is built. A name found there yields a command
            // that sends no request.
            injector.map<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
                [this, name](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                    if (loaded.count(name) != 0) {
                        return std::make_unique<Skipped>();
                    }
                    return std::make_unique<ScriptedLoad>(i, name);
                }));
        }
    }

    void start() {
        command = injector.instantiate<GetApplicationConfigCommand>();
        // Registered before execute() so that a completion arriving during execute() would be
        // caught as well.
        command->registerCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o; });
        command->execute();
    }
    // Answers the latest attempt of the load. Repeating the same Answer therefore hits successive
    // attempts: three errors in a row for one load use up its limit of three.
    void answer(const Answer& a) {
        server::IResponder& responder = server->last(a.load);
        switch (a.reply) {
            case Reply::Ok:
                responder.resultHandler(server::Result{});
                break;
            case Reply::Error:
                responder.errorHandler(server::OperationError(server::OperationError::UNKNOWN_ERROR, "down"));
                break;
            case Reply::TimeOut:
                responder.timeOutHandler();
                break;
        }
    }
    static std::vector<std::string> allLoads() {
        const auto& names = GetApplicationConfigCommand::loads();
        return {names.begin(), names.end()};
    }
    // Needs an outcome that carries an error, since rethrowing a null exception_ptr is undefined.
    // The text is the failed load's name, because ScriptedLoad builds its error from that name.
    static std::string errorText(const inject::CommandOutcome& o) {
        try {
            std::rethrow_exception(o.error);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // Declared first and so destroyed last: the command built from it is gone before the injector
    // is.
    inject::Injector injector;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<ConfigServer> server = std::make_shared<ConfigServer>();
    std::set<std::string> loaded;
    std::unique_ptr<GetApplicationConfigCommand> command;
    std::optional<inject::CommandOutcome> outcome;
};

TEST_F(GetApplicationConfigCommandTest, AllLoadsAskAtOnceAndRepliesInAnyOrderAreAppliedInTheStepsOrder) {
    loaded = {GetApplicationConfigCommand::GET_LEVELS_CONFIG};  // an earlier run's: not asked again
    start();
    std::vector<std::string> asked = allLoads();
    asked.erase(std::find(asked.begin(), asked.end(), "GetLevelsConfigCommand"));
    EXPECT_EQ(server->sentLoads(), asked);

    // Everything but the first answers, last to first; the blinds' first attempt fails.
    for (auto it = asked.rbegin(); it + 1 != asked.rend(); ++it) {
        answer({it->c_str(), *it == "GetTableBlindsCommand" ? Reply::Error : Reply::Ok});
    }
    EXPECT_TRUE(server->applied.empty());
    EXPECT_FALSE(outcome);

    // This single reply releases the held ones behind it: collections, achievements and VIP are
    // applied, then the held blinds error counts as a failed attempt and sends request number two.
    // Levels was skipped, so it leaves no gap to wait for.
    answer({"GetGiftsConfigCommand", Reply::Ok});
    // The blinds tried again at their turn, and the loads after them wait for that.
    EXPECT_EQ(server->sent("GetTableBlindsCommand"), 2);
    EXPECT_EQ(server->applied,
              (std::vector<std::string>{"GetGiftsConfigCommand", "GetCollectionsConfigCommand",
                                        "GetAchievementsConfigCommand", "GetVIPConfigCommand"}));
    EXPECT_FALSE(outcome);
    // Goes to the blinds' second request; the held replies of the loads behind it then follow
    // without further answers.
    answer({"GetTableBlindsCommand", Reply::Ok});
    EXPECT_EQ(server->applied, asked);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "complete: true"));
}

TEST_F(GetApplicationConfigCommandTest, TheRepliesOfALoadMadeOfLoadsWaitForItsTurnToo) {
    injector.remap<inject::CommandFactory>(GetApplicationConfigCommand::INIT_WHEEL_OF_FORTUNE)
        .toValue(std::make_shared<inject::CommandFactory>(
            [](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                return i.instantiate<TwoPartLoad>();
            }));
    start();
    answer({"wheel FREE", Reply::Ok});
    std::vector<std::string> before = allLoads();
    // Keeps indexes 0 to 6, the seven loads ahead of the wheel, whose parts report under their own
    // names instead of the wheel's.
    before.erase(before.begin() + 7, before.end());  // up to the respects
    for (auto it = before.rbegin(); it + 1 != before.rend(); ++it) {
        answer({it->c_str(), Reply::Ok});
    }
    answer({"GetBanReasonsCommand", Reply::Ok});
    EXPECT_TRUE(server->applied.empty());

    answer({"GetGiftsConfigCommand", Reply::Ok});
    before.push_back("wheel FREE");
    EXPECT_EQ(server->applied, before);
    // The second part asks once the first has ended, and the last load waits for it.
    EXPECT_EQ(server->sent("wheel PAY"), 1);
    EXPECT_FALSE(outcome);
    answer({"wheel PAY", Reply::Ok});
    // The list now holds ten names: seven plain loads, both wheel parts and the ban reasons, whose
    // reply was held until the second part ended.
    before.insert(before.end(), {"wheel PAY", "GetBanReasonsCommand"});
    EXPECT_EQ(server->applied, before);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
}

TEST_F(GetApplicationConfigCommandTest, TheFirstFailureInTheStepsOrderIsReportedAndNothingAfterItIsApplied) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::string failed;
        std::vector<std::string> applied;
    };
    // Answers are played top to bottom, and a repeated name means the next attempt of that load.
    // In the last case the ban reasons' error arrives first but stays held, so the respects load,
    // earlier in the order, is the one reported; its time-out, error and time-out count together
    // towards the same limit of three.
    const Case cases[] = {
        {"an error in the middle, after the later loads had answered",
         {{"GetRespectsConfigCommand", Reply::Ok},
          {"GetBanReasonsCommand", Reply::Ok},
          {"GetGiftsConfigCommand", Reply::Ok},
          {"GetCollectionsConfigCommand", Reply::Error},
          {"GetCollectionsConfigCommand", Reply::Error},
          {"GetCollectionsConfigCommand", Reply::Error}},
         "GetCollectionsConfigCommand",
         {"GetGiftsConfigCommand"}},
        {"three time-outs",
         {{"GetGiftsConfigCommand", Reply::Ok},
          {"GetCollectionsConfigCommand", Reply::Ok},
          {"GetAchievementsConfigCommand", Reply::TimeOut},
          {"GetAchievementsConfigCommand", Reply::TimeOut},
          {"GetAchievementsConfigCommand", Reply::TimeOut}},
         "GetAchievementsConfigCommand",
         {"GetGiftsConfigCommand", "GetCollectionsConfigCommand"}},
        {"a later load's failure heard first",
         {{"GetBanReasonsCommand", Reply::Error},
          {"GetGiftsConfigCommand", Reply::Ok},
          {"GetCollectionsConfigCommand", Reply::Ok},
          {"GetAchievementsConfigCommand", Reply::Ok},
          {"GetLevelsConfigCommand", Reply::Ok},
          {"GetVIPConfigCommand", Reply::Ok},
          {"GetTableBlindsCommand", Reply::Ok},
          {"GetRespectsConfigCommand", Reply::TimeOut},
          {"GetRespectsConfigCommand", Reply::Error},
          {"GetRespectsConfigCommand", Reply::TimeOut}},
         "GetRespectsConfigCommand",
         {"GetGiftsConfigCommand", "GetCollectionsConfigCommand", "GetAchievementsConfigCommand",
          "GetLevelsConfigCommand", "GetVIPConfigCommand", "GetTableBlindsCommand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so the records are emptied first; otherwise last() and
        // sent() would also see the previous case's requests.
        server->requests.clear();
        server->applied.clear();
        outcome.reset();
        start();
        for (const Answer& a : c.answers) {
            answer(a);
        }
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_EQ(errorText(*outcome), c.failed);
        EXPECT_EQ(server->applied, c.applied);
        // The loads after the failed one are not tried again, and what they still hear is dropped.
        const auto& names = GetApplicationConfigCommand::loads();
        // Starts just after the failed load. For the collections case that is seven loads, each
        // expected to have sent exactly one request, even those whose early reply was already held
        // and which now hear a second one.
        for (auto it = std::find(names.begin(), names.end(), c.failed) + 1; it != names.end(); ++it) {
            EXPECT_EQ(server->sent(*it), 1) << *it;
            answer({*it, Reply::Ok});
        }
        EXPECT_EQ(server->applied, c.applied);
    }
}

TEST_F(GetApplicationConfigCommandTest, ACancelledStepAppliesNothingMoreAndNeverCompletes) {
    start();
    answer({"GetCollectionsConfigCommand", Reply::Ok});
    answer({"GetGiftsConfigCommand", Reply::Ok});
    command->cancel();
    for (const std::string& name : allLoads()) {
        // A time-out would normally cause a retry, so the request count below, still one per load,
        // shows that cancelling stops retries too. Both calls reach the same responder as long as
        // no new request is sent.
        answer({name.c_str(), Reply::TimeOut});
        answer({name.c_str(), Reply::Ok});
    }
    EXPECT_EQ(server->applied,
              (std::vector<std::string>{"GetGiftsConfigCommand", "GetCollectionsConfigCommand"}));
    EXPECT_EQ(server->requests.size(), allLoads().size());
    EXPECT_FALSE(outcome);
}

}  // namespace
}  // namespace qx::app
