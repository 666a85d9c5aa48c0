/*
 * Drives whole start-ups through the fixture and checks what they leave behind: the progress
 * reports, the events, the error data and the order of the doubles in the log. A full run gives
 * eighteen reports, a failed or cancelled one stops early, and the short run after a sign-out
 * still reaches eighteen. Other tests call pieces on their own: the error hooks, one row per
 * error, and the version check. Since one fixture may go through several runs, tests empty the
 * records between them. State read before settle() shows what happens during the dispatch itself.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "StartupFixture.h"
#include "app/startup/CheckAppVersionCommand.h"
#include "app/startup/ErrorCommandHooks.h"
#include "base/StartupErrors.h"
#include "device/IMobileStatusManager.h"
#include "server/session/ServerAuthModel.h"
#include "server/session/ServerEvent.h"
#include "server/session/ServerReconnectCommand.h"
#include "support/FakeMobileStatus.h"

namespace qx::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::StartupFixture;

// Report k carries exactly (k + 1) / 18: the first is 1/18, the last 18/18 = 1. A failed ASSERT on
// the size leaves this helper but not the test that called it, whose later checks still run.
void expectEighteenths(const std::vector<double>& progress) {
    ASSERT_EQ(progress.size(), 18u);
    for (std::size_t k = 0; k < progress.size(); ++k) {
        // Exactly: the bar and its percent read the last report as 1.
        EXPECT_EQ(progress[k], static_cast<double>(k + 1) / 18) << "report " << k;
    }
}

class StartupSequenceTest : public StartupFixture {
protected:
    StartupSequenceTest() {
        // The loss comes as the next event of the loop after the given report.
        dispatcher.addEventListener(ApplicationEvent::LOAD_PROGRESS, [this](events::Event&) {
            // The fixture's own LOAD_PROGRESS listener was added first, by the base constructor,
            // so progress already holds the current report here: with lossAtReport = 6 the loss
            // follows the sixth report, not the seventh.
            if (lossAtReport != 0 && progress.size() == lossAtReport) {
                runtime.post([this] { dispatch(ApplicationEvent::NETWORK_NOT_CONNECTED); });
            }
        });
    }
    // Counts reports from one; zero means no loss at all.
    std::size_t lossAtReport = 0;

    // True when both triggers are mapped. A false therefore means that at least one is out, not
    // that both are.
    bool reconnectArmed() {
        return context.commandMap().hasMapping<server::ServerReconnectCommand>(
                   ApplicationEvent::NETWORK_NOT_CONNECTED) &&
               context.commandMap().hasMapping<server::ServerReconnectCommand>(
                   server::ServerEvent::INVALID_SESSION);
    }
};

TEST_F(StartupSequenceTest, AWholeRunReportsEachEighteenthThenCompletesArmsTheReconnectAndCreatesTheLobby) {
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    expectEighteenths(progress);
    EXPECT_THAT(events,
                ElementsAre("init_application_preloader", "init_application_complete", "create_lobby"));
    EXPECT_TRUE(reconnectArmed());
    EXPECT_TRUE(properties->hasProperty("localNickName"));  // the configuration step ran
    // The resources start once the configuration is read, beside the sign-in steps. The five
    // listeners start by the hook of step 8, right after step 9 has sent its sign-in.
    const std::vector<std::string> expected = {
        "NetworkConnectedListenerCommand", "BootstrapPrepareResourcesCommand", "PrepareRemoteServiceCommand",
        "ServerConnectCommand", "ServerAuthCommand", "DestroySessionListener", "GameBanListener",
        "TechnicalWorksListener", "VideoBanService", "WarningVideoService",
        "BootstrapCreateNewUserSequenceCommand", "ServerRegisterCommand", "CheckAppVersionCommand",
        "StartSendKeepAliveCommand",
        // step 14's request: no user data without a server
        "IUserInfoService", "GetMyUserInfoCommand",
        // the server configurations, none loaded yet
        "GetGiftsConfigCommand", "GetCollectionsConfigCommand", "GetAchievementsConfigCommand",
        "GetLevelsConfigCommand", "GetVIPConfigCommand", "GetTableBlindsCommand", "GetRespectsConfigCommand",
        "InitWheelOfFortuneCommand", "GetBanReasonsCommand", "InitUserCommand",
        // after the start-up; no group check on the local realm
        "ValidateRegisterSnGCommand", "RestoreGameCommand", "CreateLobbyCommand", "PrepareFriendsCommand",
        "GetPrivateChatUsersCommand", "ShowFirstLobbyPopupsCommand"};
    EXPECT_EQ(log.doubles(), expected);
    // No record yet: the panel showed once and the local test realm signed in.
    EXPECT_EQ(panels, 1);
    // The preloader texts of the current language are in the keyed texts.
    EXPECT_EQ(texts->getPhrase("errors.auth"), "Connection failed. Tap to try again");

    // A new start-up takes the triggers out (the session's reconnect is not for a run
    // still starting) and arms them again once it completes.
    dispatch(ApplicationEvent::INIT_APPLICATION);
    // Read before settle(): the triggers go during the dispatch, not on a later turn of the loop.
    EXPECT_FALSE(reconnectArmed());
    settle();
    EXPECT_TRUE(reconnectArmed());
}

TEST_F(StartupSequenceTest, TheAfterLogoutFlagComesOnlyFromATrueAfterLogoutInitialize) {
    using nlohmann::json;
    struct Case {
        EventData data;
        bool afterLogout;
    };
    // The flag needs a JSON object with the key and a real boolean true. The text "true", a
    // missing key, empty data or a bare string naming the key all give false.
    const std::vector<Case> cases = {
        {EventData(), false},
        {json::object(), false},
        {json{{"afterLogoutInitialize", false}}, false},
        {json{{"afterLogoutInitialize", "true"}}, false},
        {json{{"afterLogoutInitialize", true}}, true},
        {std::string("afterLogoutInitialize"), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(isAfterLogoutInitialize(cases[i].data), cases[i].afterLogout) << "case " << i;
    }
}

TEST_F(StartupSequenceTest, AfterLogoutConfigResourcesAndServerConfigsAreSkippedAndProgressStillReaches18) {
    // What an earlier run's configuration left; the local sign-in reads it.
    properties->prepareConfigs("localNickName = Earlier\nlocalAuthKey = earlier key\n");
    // The same event starts both kinds of run; the flag in its data makes this one short. The
    // skipped steps still report, so the bar ends full.
    dispatch(ApplicationEvent::INIT_APPLICATION, nlohmann::json{{"afterLogoutInitialize", true}});
    settle();
    expectEighteenths(progress);
    EXPECT_THAT(events,
                ElementsAre("init_application_preloader", "init_application_complete", "create_lobby"));
    EXPECT_EQ(properties->size(), 2u);  // the configuration step did not run
    EXPECT_EQ(properties->getProperty("localNickName"), "Earlier");
    const auto ran = log.doubles();
    for (const char* skipped :
         {"BootstrapPrepareResourcesCommand", "GetGiftsConfigCommand", "GetBanReasonsCommand"}) {
        EXPECT_EQ(std::count(ran.begin(), ran.end(), skipped), 0) << skipped;
    }
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "InitUserCommand"), 1);
}

TEST_F(StartupSequenceTest, ASignOutStartsTheShortRunAfterLogoutWhichStillReaches18) {
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    auto service = context.injector().getInstance<social::SocialService>();
    EXPECT_EQ(service->realm(), "LOCAL_MOBILE");
    EXPECT_EQ(service->socialNetType(), "LOCAL");
    ASSERT_TRUE(service->userSocialModel());
    EXPECT_EQ(service->userSocialModel()->nickName, properties->getProperty("localNickName"));
    EXPECT_TRUE(store->read(service->storageKey()).has_value());
    // Leaves just the second run in these three records. panels is not reset, hence the 2 further
    // down: one panel per run.
    progress.clear();
    events.clear();
    log.clear();
    social::SocialEvent logout(social::SocialEvent::ON_USER_LOGOUT);
    // No INIT_APPLICATION is sent by the test here; the logout event alone leads to the short run.
    dispatcher.dispatchEvent(logout);
    // Before settle(): the service forgets the player and deletes the record inside the dispatch,
    // so the run that follows can't pick up the old one.
    EXPECT_FALSE(service->isAuthorized());
    EXPECT_FALSE(store->read(service->storageKey()).has_value());
    settle();
    expectEighteenths(progress);
    EXPECT_THAT(events,
                ElementsAre("init_application_preloader", "init_application_complete", "create_lobby"));
    const auto ran = log.doubles();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "BootstrapPrepareResourcesCommand"), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "ServerDisconnectCommand"), 1);
    // The record went with the sign-out: the short run asked the panel again.
    EXPECT_EQ(panels, 2);
    EXPECT_TRUE(service->isAuthorized());
    EXPECT_TRUE(reconnectArmed());
}

TEST_F(StartupSequenceTest, ASignOutDuringTheAfterStartLoadingStopsItBeforeItsNextStep) {
    bool signedOut = false;
    dispatcher.addEventListener(ApplicationEvent::CREATE_LOBBY, [&](events::Event&) {
        // The loading after the sign-out creates the lobby again and lands in this listener a
        // second time; the flag keeps it from signing out again without end.
        if (!signedOut) {
            signedOut = true;
            // Posted, so the lobby step can complete and the next step begin before the sign-out
            // arrives.
            runtime.post([this] {
                social::SocialEvent logout(social::SocialEvent::ON_USER_LOGOUT);
                dispatcher.dispatchEvent(logout);
            });
        }
    });
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    const auto ran = log.doubles();
    // The first loading was cancelled in the step after the lobby (friends); the later steps ran only
    // in the loading after the sign-out.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "CreateLobbyCommand"), 2);
    // Two, because it had started in the first loading when the sign-out came, then ran again in
    // the second. The steps after it show 1: the first loading never got to them.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "PrepareFriendsCommand"), 2);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "GetPrivateChatUsersCommand"), 1);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "ShowFirstLobbyPopupsCommand"), 1);
}

TEST_F(StartupSequenceTest, ALossBeforeTheNetworkStepChangesNothing) {
    // At the third report the run has not yet reached the step after which a loss matters, so the
    // event passes unnoticed.
    lossAtReport = 3;
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    expectEighteenths(progress);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StartupSequenceTest, ALossAfterTheNetworkStepCancelsTheRunAndATapStartsAFreshOneAtStepOne) {
    lossAtReport = 6;
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    EXPECT_EQ(progress.size(), 6u);  // the cancelled step reports nothing
    ASSERT_EQ(errors.size(), 1u);
    // The flags, in order, are restart and store, as in the table of the hook test: this error can
    // be retried and does not lead to the store.
    EXPECT_EQ(errors[0], (InitApplicationErrorData{"Connection failed. Tap to try again", true, false}));
    EXPECT_TRUE(log.contains(logging::LogLevel::Warn, "network not connected"));
    // A run that failed leaves the session's reconnect off; a new run has to succeed first.
    EXPECT_FALSE(reconnectArmed());

    // A second loss after the run ended does nothing.
    dispatch(ApplicationEvent::NETWORK_NOT_CONNECTED);
    settle();
    EXPECT_EQ(errors.size(), 1u);

    progress.clear();
    events.clear();
    // Without this the fresh run would lose the network at its sixth report as well.
    lossAtReport = 0;
    // Restarts from the first step instead of resuming at the seventh: the full eighteen reports
    // come again.
    dispatch(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN);
    settle();
    expectEighteenths(progress);
    EXPECT_THAT(events,
                ElementsAre("init_application_preloader", "init_application_complete", "create_lobby"));
    EXPECT_TRUE(reconnectArmed());

    // Once a run succeeded, the wrapper is gone: another tap starts nothing.
    progress.clear();
    dispatch(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN);
    settle();
    EXPECT_THAT(progress, IsEmpty());
}

// A step that ends at once (a negative time) or after the given time on the loop, with the
// given error or with success; the resources' one first reports half of its files.
class TimedStep final : public inject::AsyncCommand {
public:
    // A null error means success. The progress callback is optional: tryGetInstance leaves
    // progress_ null where none is mapped, and execute then reports no fraction.
    TimedStep(inject::Injector& injector, std::string name, std::int64_t afterMs, std::exception_ptr error)
        : name_(std::move(name)),
          afterMs_(afterMs),
          error_(std::move(error)),
          runtime_(injector.getInstance<runtime::IRuntime>()),
          logger_(injector.getInstance<logging::ILogger>()),
          progress_(injector.tryGetInstance<std::function<void(double)>>("onProgressCallback")) {}

    void execute() override {
        logger_->info("double: {0}", name_);
        if (progress_) {
            (*progress_)(0.5);
        }
        auto end = [this] {
            if (error_) {
                dispatchFailure(error_);
            } else {
                dispatchComplete(true);
            }
        };
        // A negative time ends the step inside execute(), before the call returns; zero would
        // still go through the timer.
        if (afterMs_ < 0) {
            end();
        } else {
            runtime_->setTimeout(afterMs_, guarded(end));
        }
    }

private:
    std::string name_;
    std::int64_t afterMs_;
    std::exception_ptr error_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr logger_;
    std::shared_ptr<std::function<void(double)>> progress_;
};

TEST_F(StartupSequenceTest, TheResourcesRunAheadButTheirEndCountsAtStep16AndAnEarlierFailureWins) {
    auto assetsError = [] { return std::make_exception_ptr(AssetsError(AssetsError::ASSETS_LOAD_ERROR)); };
    struct Case {
        const char* what;
        std::int64_t resourcesMs;  // the sign-in steps take turns of the loop, no time
        bool resourcesFail;
        bool registerFails;
        std::vector<double> reports;  // in eighteenths
        std::string message;          // of the one error, empty when the run succeeds
    };
    std::vector<double> all;
    for (int k = 1; k <= 18; ++k) {
        all.push_back(k);
    }
    // Steps 1 to 15, each with its whole-number report; the resources are the sixteenth.
    const std::vector<double> first15(all.begin(), all.begin() + 15);
    // The fraction it reported before its turn reaches the bar at its turn, whether or not
    // the step has ended by then, as from a step run in turn.
    std::vector<double> withFraction = first15;
    // The step's half counts as half of one eighteenth: 15 + 0.5 = 15.5. The run then goes on with
    // 16, 17 and 18, which makes 19 reports; a failing one stops after 15.5, with 16 reports.
    withFraction.push_back(15.5);
    withFraction.insert(withFraction.end(), all.begin() + 15, all.end());
    std::vector<double> failingWithFraction = first15;
    failingWithFraction.push_back(15.5);
    const std::string assets = "Resource download failed, tap to try again";
    // Times are on the virtual clock: -1 ends the step before its turn, 500 after the other steps
    // have brought the run to step 16. In the last row the registration fails after ten reports,
    // so its message is shown and the later failure of the resources adds no second error.
    const std::vector<Case> cases = {
        {"done before its turn", -1, false, false, withFraction, ""},
        {"failed before its turn", -1, true, false, failingWithFraction, assets},
        {"still running at its turn", 500, false, false, withFraction, ""},
        {"failing after its turn", 500, true, false, failingWithFraction, assets},
        {"the registration fails first", 500, true, true, std::vector<double>(all.begin(), all.begin() + 10),
         "Connection failed. Tap to try again"},
    };
    auto& injector = context.injector();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c is captured by reference, which holds because the run ends within the same turn of
        // this loop; the next row maps its own factory.
        injector.remap<inject::CommandFactory>(step::PREPARE_RESOURCES)
            .toValue(std::make_shared<inject::CommandFactory>(
                [&c, assetsError](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                    return std::make_unique<TimedStep>(i, "BootstrapPrepareResourcesCommand", c.resourcesMs,
                                                       c.resourcesFail ? assetsError() : nullptr);
                }));
        if (c.registerFails) {
            injector.remap<inject::CommandFactory>(step::SERVER_REGISTER)
                .toValue(std::make_shared<inject::CommandFactory>(
                    [](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                        return std::make_unique<TimedStep>(i, "ServerRegisterCommand", -1,
                                                           std::make_exception_ptr(ServerError(5)));
                    }));
        }
        progress.clear();
        errors.clear();
        log.clear();
        dispatch(ApplicationEvent::INIT_APPLICATION);
        settle();
        std::vector<double> eighteenths;
        for (double p : progress) {
            // Back to eighteenths for reading against the table. The division and the
            // multiplication can leave a rounding trace, hence the tolerance below instead of
            // equality.
            eighteenths.push_back(p * 18);
        }
        ASSERT_EQ(eighteenths.size(), c.reports.size());
        for (std::size_t k = 0; k < eighteenths.size(); ++k) {
            EXPECT_NEAR(eighteenths[k], c.reports[k], 1e-9) << "report " << k;
        }
        if (c.message.empty()) {
            EXPECT_THAT(errors, IsEmpty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].error, c.message);
        }
        // Nothing of step 17 runs before the resources have ended well.
        const auto ran = log.doubles();
        // The gifts configuration is the witness for step 17: it runs once on success and not at
        // all where the run failed.
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "GetGiftsConfigCommand"), c.message.empty() ? 1 : 0);
        // Puts the inert registration back, so a row that made it fail does not affect a row after
        // it, whatever their order.
        testing::mapInert(injector, step::SERVER_REGISTER);
    }
}

class ErrorHookTest : public StartupFixture {
protected:
    ErrorHookTest() {
        auto model = std::make_shared<server::ServerAuthModel>(context.injector());
        server::AuthContract reply;
        // The ban hook takes its date and reason from here. The reason shown is the third value,
        // "Spam", not the second, "spam".
        reply.banAttributes = server::UserBannedContract{"2026-03-01T10:00:00Z", "spam", "Spam"};
        model->setAuthContract(reply);
        context.injector().map<server::ServerAuthModel>().toValue(model);
        context.injector().map<device::IMobileStatusManager>().toValue(
            std::make_shared<qx::testing::FakeMobileStatus>());
        // The preloader texts, as step 2 leaves them.
        dispatch(ApplicationEvent::INIT_APPLICATION);
        // The run has to finish before the records are cleared; it also leaves the player signed
        // in, which the sign-out hooks need.
        settle();
        log.clear();
        events.clear();
    }
};

TEST_F(ErrorHookTest, EachErrorEndsInItsHookWithItsTidyingMessageRestartAndStore) {
    using E = std::exception_ptr;
    const std::string disconnect = "ServerDisconnectCommand", logout = "SocialLogoutCommand",
                      dispose = "DisposeUserApplicationCommand";
    struct Case {
        E error;
        std::string hook;
        std::vector<std::string> steps;
        std::string message;
        bool restart;
        bool store;
    };
    auto server = [](int id) { return std::make_exception_ptr(ServerError(id)); };
    auto social = [](int id) { return std::make_exception_ptr(SocialError(id)); };
    auto assets = [](int id) { return std::make_exception_ptr(AssetsError(id)); };
    const std::string auth = "Connection failed. Tap to try again";
    const std::string session = "Connection failed. Use another account to enter";
    // Errors 1 and 5 share a hook, and so do both social ones; 6, 42, a foreign exception and null
    // fall to the default hook. The same tidying may come in another order: the sign-out first for
    // a ban, the disconnect first in the default hook.
    const std::vector<Case> cases = {
        {server(1), "ServerConnectionErrorCommandHook", {disconnect}, auth, true, false},
        {server(5), "ServerConnectionErrorCommandHook", {disconnect}, auth, true, false},
        {server(2),
         "TechnicalWorkErrorCommandHook",
         {disconnect},
         "Server is being repaired. Try again later. Sorry for temporary inconvenience",
         false,
         false},
        {server(3),
         "UserGameBannedErrorCommandHook",
         {logout, disconnect},
         "You are banned until 2026-03-01T10:00:00Z. Reason: Spam",
         true,
         false},
        {server(4), "InvalidSessionIdErrorCommandHook", {logout, disconnect}, session, true, false},
        {server(6), "DefaultErrorCommandHook", {disconnect, logout, dispose}, auth, true, false},
        {nullptr, "DefaultErrorCommandHook", {disconnect, logout, dispose}, auth, true, false},
        {server(7),
         "TimeShiftErrorCommandHook",
         {},
         "Your device has incorrect date and time settings. Change the settings and restart the game",
         false,
         false},
        {server(8),
         "CheckAppVersionErrorCommandHook",
         {disconnect},
         "A new version is out. Please update the game in Dev wrap.",
         false,
         true},
        {server(9), "GetMyUserErrorCommandHook", {logout, disconnect}, auth, true, false},
        {server(10),
         "LoadConfigErrorCommandHook",
         {disconnect, dispose},
         "Resource download failed, tap to try again",
         true,
         false},
        {social(1), "SocialErrorCommandHook", {logout, disconnect}, session, true, false},
        {social(2), "SocialErrorCommandHook", {logout, disconnect}, session, true, false},
        {assets(1),
         "PrepareAssetDirectoryErrorCommandHook",
         {disconnect, dispose},
         "Resource download failed.",
         false,
         false},
        // The file keeps its two blanks before "of"; the keyed texts cut doubled blanks.
        {assets(2),
         "CheckSpaceAvailableErrorCommandHook",
         {},
         "Resource download failed. Clear the space of your device",
         false,
         false},
        {assets(3),
         "AssetsLoadErrorCommandHook",
         {disconnect},
         "Resource download failed, tap to try again",
         true,
         false},
        // Unexpected: another class or an id the table lacks.
        {server(42), "DefaultErrorCommandHook", {disconnect, logout, dispose}, auth, true, false},
        {std::make_exception_ptr(std::runtime_error("boom")),
         "DefaultErrorCommandHook",
         {disconnect, logout, dispose},
         auth,
         true,
         false},
    };
    // The log owns the logger, so the reference outlasts the pointer returned here, and
    // log.clear() below does not drop it.
    auto& logger = *log.getLogger("InitApplicationCommandSequence");
    auto service = context.injector().getInstance<qx::social::SocialService>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Signed in again for each case: a hook's sign-out needs a signed-in player.
        if (!service->isAuthorized()) {
            service->auth("LOCAL_MOBILE");
        }
        // After the sign-in, whose own lines must not count among the hook's steps.
        log.clear();
        errors.clear();
        runStartupErrorHook(c.error, context.directCommandMap(), logger);
        settle();
        ASSERT_EQ(errors.size(), 1u) << "case " << i;
        EXPECT_EQ(errors[0], (InitApplicationErrorData{c.message, c.restart, c.store})) << "case " << i;
        EXPECT_EQ(log.doublesAndSignOuts(), c.steps) << "case " << i;
        bool hookSpoke = false;
        // Loggers are named after their class, so a line whose source is the hook's name proves
        // that this hook ran, not just one with the same message.
        for (const auto& line : log.lines()) {
            hookSpoke |= line.source == c.hook;
        }
        // The time-shift hook logs nothing; every other one says "execute".
        EXPECT_EQ(hookSpoke, c.hook != "TimeShiftErrorCommandHook") << "case " << i;
    }
}

TEST_F(ErrorHookTest, AnUnexpectedErrorIsLoggedFatalWithItsTextAndId) {
    auto& logger = *log.getLogger("InitApplicationCommandSequence");
    // No settle() needed: the line is written during the call. 42 has no hook of its own, and both
    // the text "odd" and the id end up in the message.
    runStartupErrorHook(std::make_exception_ptr(ServerError(42, nullptr, "odd")), context.directCommandMap(),
                        logger);
    EXPECT_TRUE(log.contains(logging::LogLevel::Fatal, "invalid error id odd, id: 42"));
    runStartupErrorHook(nullptr, context.directCommandMap(), logger);
    EXPECT_TRUE(log.contains(logging::LogLevel::Fatal, "error load application, user default hook"));
}

TEST_F(StartupSequenceTest, AnInvalidPreloaderFileIsLoggedAndTheRunGoesOn) {
    // Neither tag is closed, so the parser fails. Mapped before the dispatch because step 2 takes
    // the texts during the run; after the failure the run still completes with eighteen reports.
    context.injector()
        .map<std::string>("preloaderLocale")
        .toValue(std::make_shared<std::string>("<lan><en>"));
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    expectEighteenths(progress);
    EXPECT_TRUE(log.contains(logging::LogLevel::Error, "preloader text is not valid, locale: en, error: "));
}

TEST_F(StartupSequenceTest, ThePreloaderTextsOfTheCurrentLanguageAreTaken) {
    // Has to come first: the run picks the texts by the language current at that time.
    device->setCurrentLocaleByCode("ru");
    dispatch(ApplicationEvent::INIT_APPLICATION);
    settle();
    EXPECT_EQ(texts->getPhrase("errors.outdated_version", std::string("App Store")),
              "Текущая версия игры устарела. Перейдите в App Store для обновления");
}

TEST(CheckAppVersionTest, TheFirstFittingModelDecides) {
    using server::AppVersionModel;
    // No ordering comparison with NaN is true, so a model without a version has to be skipped
    // before comparing. The row with NaN and then 1002004 ends as Outdated: the check moves on to
    // the next model.
    const double nan = std::nan("");
    // The first number is the version, followed by the flags for Android, iOS and emulator.
    // Desktop has none set, so no model in the table fits it and it passes.
    const VersionDevice android{1002003, true, false, false}, ios{1002003, false, true, false},
        desktop{1002003, false, false, false}, emulator{1002003, false, false, true};
    struct Case {
        std::vector<AppVersionModel> models;
        VersionDevice device;
        VersionVerdict verdict;
    };
    // A device is outdated when its version is below that of the first model that fits: 1002003
    // against 1002004 is outdated, against 1002003 or 1 it passes. Platform names match whatever
    // their case. With no fitting model it passes too.
    const std::vector<Case> cases = {
        {{}, android, VersionVerdict::Passes},
        {{{"Android", 1002003}}, android, VersionVerdict::Passes},  // equal passes
        {{{"android", 1002004}}, android, VersionVerdict::Outdated},
        {{{"android", 1002004}, {"android", 1}}, android, VersionVerdict::Outdated},  // the first decides
        {{{"android", 1}, {"android", 1002004}}, android, VersionVerdict::Passes},
        {{{"ios", 1002004}}, android, VersionVerdict::Passes},  // no fit
        {{{"IOS", 1002004}}, ios, VersionVerdict::Outdated},
        {{{"android", 1002004}, {"ios", 1002004}}, desktop, VersionVerdict::Passes},
        {{{"android", 1002004}}, emulator, VersionVerdict::Outdated},  // the emulator counts as Android
        {{{"ios", 1002004}}, emulator, VersionVerdict::Passes},
        {{{"android", nan}, {"android", 1002004}}, android, VersionVerdict::Outdated},  // no version: skipped
        {{{"android", nan}}, android, VersionVerdict::Passes},
    };
    logging::CapturingLogger logger;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(checkAppVersion(cases[i].models, cases[i].device, logger), cases[i].verdict)
            << "case " << i;
    }
    // Skipping a model leaves a trace in the log; the two NaN rows above cause it.
    EXPECT_TRUE(logger.contains(logging::LogLevel::Warn, "without a version"));
}

}  // namespace
}  // namespace qx::app
