/*
 * Loads the player's data as a chain of steps and switches on the live updates that belong to it.
 * The constructor only queues the steps: five share one user object, three are found by name.
 * Hooks start a feature's subscription as soon as its own step succeeds, while subscribeAll()
 * waits for the whole chain to succeed. Subscriptions of other features are looked up in the
 * injector by string, so a name here must match the one its wiring uses.
 */
#include "app/startup/InitUserCommand.h"

#include "app/startup/StartupSteps.h"
#include "app/wiring/TableSessionWiring.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/IChatProvider.h"
#include "server/providers/IGameProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/currency/ICurrencyService.h"
#include "users/friends/FriendsService.h"
#include "users/profile/IUserApplicationService.h"
#include "users/profile/PrepareUserCommands.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {

namespace {

constexpr std::int32_t kMainRoom = 1000;

// The features' subscriptions, run by the names their wirings map them under.
constexpr const char* kAchievementProgress = "AchievementService.subscribeOnAchievementProgress";
constexpr const char* kCollectionItem = "CollectionsService.subscribeOnGetCollectionItem";
constexpr const char* kRespectsUpdate = "RespectsService.subscribeOnRespectsUpdate";
constexpr const char* kAvailableRespectsUpdate = "RespectsService.subscribeOnAvailableRespectsUpdate";
constexpr const char* kCurrencyObtain = "CurrencyService.subscribeCurrencyObtain";
constexpr const char* kTourneyEnd = "SnGTourneyGameService.addTourneyEndListener";
constexpr const char* kLevelProgress = "LevelService.subscribeOnLevelProgress";
constexpr const char* kVipUpdates = "VIPService.subscribeOnVIPModelUpdate";
constexpr const char* kVipBonus = "VIPService.subscribeOnVIPBonus";

// A subscription nobody mapped is a wiring fault: said at error level, and the rest go on.
void runNamed(inject::Injector& injector, const char* name) {
    // A factory that is mapped but empty counts as unmapped too. The command is a temporary,
    // destroyed as soon as execute() returns, so this suits subscriptions that leave nothing
    // running inside the command object itself.
    if (auto factory = injector.tryGetInstance<inject::CommandFactory>(name); factory && *factory) {
        (*factory)(injector)->execute();
        return;
    }
    injector.getInstance<logging::ILogger>()->error("no command mapped for {0}", std::string(name));
}

}  // namespace

InitUserCommand::InitUserCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure), logger_(injector.getInstance<logging::ILogger>()) {
    // The parameter hides the base class's accessor, hence this->. The hooks below keep this
    // reference and run after the constructor has returned, so the injector must outlive the
    // sequence.
    auto& in = this->injector();
    const std::shared_ptr<UserBaseModel> user = in.getInstance<UserApplicationModel>();
    // Builds a hook that runs the named subscriptions in the given order, and none of them if the
    // step failed. The names are copied into a vector because the array behind an initializer_list
    // ends with the call that created it, long before the hook fires. Keeping bare pointers is
    // fine for the constants above, which have static lifetime.
    auto after = [&in](std::initializer_list<const char*> names) {
        return [&in, names = std::vector<const char*>(names)](const inject::CommandOutcome& outcome) {
            if (outcome.success) {
                for (const char* name : names) {
                    runNamed(in, name);
                }
            }
        };
    };
    // Written out instead of using after() because the currency service is also called directly,
    // ahead of the named subscription. A failed step leaves both subscriptions unmade.
    addStep<PrepareUserCurrenciesCommand>().withPayload(user).withHook(
        [this, &in](const inject::CommandOutcome& outcome) {
            if (!outcome.success) {
                return;
            }
            auto currencies = in.getInstance<ICurrencyService>();
            currencies->subscribeOnGameCurrency();
            runNamed(in, kCurrencyObtain);
            logger_->debug("user currencies: {0}", currencies->getMyCurrencyAmount(0));
        });
    addStep<PrepareUserAchievementsCommand>().withPayload(user).withHook(after({kAchievementProgress}));
    addStep<PrepareUserCollectionsCommand>().withPayload(user).withHook(after({kCollectionItem}));
    addStep<PrepareUserRespectsCommand>().withPayload(user).withHook(after({kRespectsUpdate}));
    addStep<PrepareUserAvailableRespectsCommand>().withPayload(user).withHook(
        after({kAvailableRespectsUpdate}));
    // These three carry no hook; the chat listeners follow in subscribeAll(). A missing mapping is
    // stricter here than in runNamed(): the step throws, where a subscription only logs an error.
    addStep<StartupStep<GET_CHAT_USER>>();
    addStep<StartupStep<GET_USER_BLACK_LIST>>();
    addStep<StartupStep<INIT_BONUSES>>();
    // Registered first, so it runs before whoever waits for this command: the
    // subscriptions stand before the start-up completes.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            logger_->debug("complete");
            subscribeAll();
        }
    });
}

void InitUserCommand::execute() {
    logger_->debug("execute");
    SequenceCommand::execute();
}

// Runs only after every step has succeeded. What the execute() calls return is not looked at, so a
// request that merely reports failure does not hold back the ones after it.
void InitUserCommand::subscribeAll() {
    auto& in = injector();
    auto connection = in.getInstance<server::IConnectionService>();
    connection->getProviderAs<server::IGameProvider>("GameProvider")
        ->subscribeOnRoomUpdate("HOLDEM", "SIT_N_GO", "ALL")
        .execute();
    runNamed(in, CHAT_VIOLATIONS);
    runNamed(in, CHAT_UNBAN);
    auto chat = connection->getProviderAs<server::IChatProvider>("ChatProvider");
    // Subscribing comes before asking for the history: a message posted between the two calls can
    // still arrive as a push, while in the reverse order it could fall into the gap.
    chat->subscribeMainChat().execute();
    chat->getRoomLastMessages(kMainRoom, 0).execute();
    in.getInstance<UserApplicationModel>()->subscribeOnAcceptGift();
    runNamed(in, kTourneyEnd);
    runNamed(in, kLevelProgress);
    runNamed(in, kVipUpdates);
    runNamed(in, kVipBonus);
    in.getInstance<FriendsService>()->initializeSubscriptions();
    subscribeFriendTables(in);
    in.getInstance<IUserApplicationService>()->subscribeOnOurSocialProfileUnlocked();
    // Asked for last, when the subscriptions above have already been requested.
    connection->getProviderAs<server::IPokerUserProvider>("PokerUserProvider")
        ->getMissedNotifications()
        .execute();
}

}  // namespace qx::app
