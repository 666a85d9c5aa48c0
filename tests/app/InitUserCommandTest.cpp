#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/startup/InitUserCommand.h"
#include "core/errors/Error.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/CommandKeeper.h"
#include "users/UserEvent.h"
#include "users/UserListeners.h"
#include "users/UsersFixture.h"
#include "users/currency/ICurrencyService.h"

namespace qx::app {
namespace {

class CountingCurrencies final : public ICurrencyService {
public:
    std::shared_ptr<Currency> getCurrency(std::int32_t, double) const override { return nullptr; }
    double getMyCurrencyAmount(std::int32_t) const override { return 0; }
    void getUserCurrencies(const std::string&, double, std::shared_ptr<server::IResponder>) override {}
    // Counted apart from the fixture's subscribed list, because this subscription is a direct call
    // on the service and not a command run by name.
    void subscribeOnGameCurrency() override { ++subscribed; }
    int subscribed = 0;
};

// The loads the user model asks for, answered on the next turn: with an error for
// the one named failing, else with nothing loaded.
class InitUserCommandTest : public ::testing::Test, protected users::test::UsersFixture {
protected:
    InitUserCommandTest() {
        injector.map<ICurrencyService>().toValue(currencies);
        // The reply is told whether to fail and calls the matching listener method. Success hands
        // over a pointer to an empty member list; the achievement and collection replies below use
        // a local list, which is valid only during the call.
        answer<IGetUserCurrencyListener>(UserEvent::GET_USER_CURRENCIES, [this](auto& l, bool fail) {
            fail ? l.onGetUserCurrencyError(Error("down")) : l.onGetUserCurrencyComplete(&none_);
        });
        answer<IGetUserAchievementsListener>(UserEvent::GET_USER_ACHIEVEMENTS, [](auto& l, bool fail) {
            const std::vector<std::shared_ptr<AchievementsBundle>> none;
            fail ? l.onGetUserAchievementsError(Error("down")) : l.onGetUserAchievementsComplete(&none);
        });
        answer<IGetUserCollectionsListener>(UserEvent::GET_USER_COLLECTIONS, [](auto& l, bool fail) {
            const std::vector<std::shared_ptr<CollectionModel>> none;
            fail ? l.onGetUserCollectionsError(Error("down")) : l.onGetUserCollectionsComplete(&none);
        });
        answer<IGetUserRespectsListener>(UserEvent::GET_USER_RESPECTS, [](auto& l, bool fail) {
            fail ? l.onGetUserRespectsError(Error("down")) : l.onGetUserRespectsComplete(0);
        });
        answer<IGetUserAvailableRespectsListener>(UserEvent::GET_AVAILABLE_RESPECTS, [](auto& l, bool fail) {
            fail ? l.onGetUserAvailableRespectsError(Error("down")) : l.onGetUserAvailableRespectsComplete(0);
        });
        for (const char* name : {InitUserCommand::GET_CHAT_USER, InitUserCommand::GET_USER_BLACK_LIST,
                                 InitUserCommand::INIT_BONUSES}) {
            injector.map<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
                [this, name](inject::Injector&) -> std::unique_ptr<inject::ICommand> {
                    return std::make_unique<Step>(*this, name);
                }));
        }
        for (const char* name : SUBSCRIPTIONS) {
            injector.map<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
                [this, name](inject::Injector&) -> std::unique_ptr<inject::ICommand> {
                    return std::make_unique<Subscription>(*this, name);
                }));
        }
    }

    // The features' subscriptions the command runs by name, as their wirings map them.
    static constexpr const char* SUBSCRIPTIONS[] = {
        "CurrencyService.subscribeCurrencyObtain",
        "AchievementService.subscribeOnAchievementProgress",
        "CollectionsService.subscribeOnGetCollectionItem",
        "RespectsService.subscribeOnRespectsUpdate",
        "RespectsService.subscribeOnAvailableRespectsUpdate",
        InitUserCommand::CHAT_VIOLATIONS,
        InitUserCommand::CHAT_UNBAN,
        "SnGTourneyGameService.addTourneyEndListener",
        "LevelService.subscribeOnLevelProgress",
        "VIPService.subscribeOnVIPModelUpdate",
        "VIPService.subscribeOnVIPBonus",
    };

    class Subscription final : public inject::ICommand {
    public:
        Subscription(InitUserCommandTest& test, std::string name) : test_(test), name_(std::move(name)) {}
        void execute() override { test_.subscribed.push_back(name_); }

    private:
        InitUserCommandTest& test_;
        std::string name_;
    };

    // A step of a feature not built here: ends at once, failing when named so.
    class Step final : public inject::AsyncCommand {
    public:
        Step(InitUserCommandTest& test, std::string name) : test_(test), name_(std::move(name)) {}
        // Notes its name before completing, so a failing step still appears in ran and is its last
        // entry. The completion happens inside execute(), with no turn of the event loop in
        // between.
        void execute() override {
            test_.ran.push_back(name_);
            dispatchComplete(name_ != test_.failing);
        }

    private:
        InitUserCommandTest& test_;
        std::string name_;
    };

    template <class Listener, class Answer>
    void answer(const char* type, Answer reply) {
        // Listens for one request type and plays its service. The request is noted in ran at once,
        // in the same list as the named steps, which gives one common order for both kinds.
        bus->addEventListener(type, [this, type, reply](events::Event& event) {
            ran.push_back(type);
            const auto* data = dataOf<UserRequestData<Listener>>(event);
            ASSERT_NE(data, nullptr) << type;
            // The posted task holds its own shared pointer, so the listener stays alive until the
            // reply even though the event is finished by then.
            std::shared_ptr<Listener> listener = data->listener;
            const bool fail = failing == type;
            // Posting makes the reply arrive after the dispatch has returned, as a server's would;
            // it is delivered when run() advances the runtime.
            runtime.post([listener, reply, fail] { reply(*listener, fail); });
        });
    }

    // Looks for a debug entry whose whole text is "complete"; a longer message containing that
    // word does not count.
    bool completed() const {
        for (const auto& entry : log->entries()) {
            if (entry.level == logging::LogLevel::Debug && entry.text == "complete") {
                return true;
            }
        }
        return false;
    }

    // Returns nullopt if the command has not completed by the end of the advance, which is what
    // lets the posted replies through. The callback writes to the local outcome, which is declared
    // before the command and so outlives it.
    std::optional<inject::CommandOutcome> run() {
        std::optional<inject::CommandOutcome> outcome;
        auto command = injector.instantiate<InitUserCommand>();
        command->registerCompleteCallback([&outcome](const inject::CommandOutcome& o) { outcome = o; });
        command->execute();
        runtime.advance(1000);
        return outcome;
    }

    std::shared_ptr<CountingCurrencies> currencies = std::make_shared<CountingCurrencies>();
    const std::vector<Currency> none_;
    std::string failing;
    std::vector<std::string> ran;
    std::vector<std::string> subscribed;
};

struct FailureCase {
    std::string failing;
    int currencySubscriptions;
    std::vector<std::string> subscriptions;  // of the features not built here, in order
};

class InitUserFailureTest : public InitUserCommandTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(InitUserFailureTest, AFailingStepEndsTheRunKeepingTheEarlierSubscriptionsAndNoneOfTheEnd) {
    const FailureCase& c = GetParam();
    failing = c.failing;
    const auto outcome = run();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_FALSE(outcome->error);  // no error: the start-up ends in its default hook
    EXPECT_EQ(currencies->subscribed, c.currencySubscriptions);
    EXPECT_EQ(subscribed, c.subscriptions);
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back(), c.failing);  // nothing after the failing step
    EXPECT_FALSE(completed());
}

// The rows show that a subscription follows its own load. When currencies fail, nothing is
// subscribed; when respects fail, the currency, achievement and collection subscriptions are
// already made; when the chat user fails, both respects subscriptions are there too, five by name
// in all.
INSTANTIATE_TEST_SUITE_P(Steps, InitUserFailureTest,
                         ::testing::Values(FailureCase{UserEvent::GET_USER_CURRENCIES, 0, {}},
                                           FailureCase{UserEvent::GET_USER_RESPECTS,
                                                       1,
                                                       {"CurrencyService.subscribeCurrencyObtain",
                                                        "AchievementService.subscribeOnAchievementProgress",
                                                        "CollectionsService.subscribeOnGetCollectionItem"}},
                                           FailureCase{
                                               InitUserCommand::GET_CHAT_USER,
                                               1,
                                               {"CurrencyService.subscribeCurrencyObtain",
                                                "AchievementService.subscribeOnAchievementProgress",
                                                "CollectionsService.subscribeOnGetCollectionItem",
                                                "RespectsService.subscribeOnRespectsUpdate",
                                                "RespectsService.subscribeOnAvailableRespectsUpdate"}}));

TEST_F(InitUserCommandTest, ASubscriptionNobodyMappedIsAnErrorAndTheOthersStillRun) {
    injector.unmap<inject::CommandFactory>("AchievementService.subscribeOnAchievementProgress");
    // Stopping the run at the respects keeps the expected list short: of the three named
    // subscriptions made before that point, the unmapped one drops out and two remain, in their
    // usual order.
    failing = UserEvent::GET_USER_RESPECTS;
    run();
    EXPECT_TRUE(log->contains(logging::LogLevel::Error,
                              "no command mapped for AchievementService.subscribeOnAchievementProgress"));
    EXPECT_EQ(subscribed, (std::vector<std::string>{"CurrencyService.subscribeCurrencyObtain",
                                                    "CollectionsService.subscribeOnGetCollectionItem"}));
}

}  // namespace
}  // namespace qx::app
