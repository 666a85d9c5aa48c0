/*
 * Turns the error of a failed start-up into a tidy-up followed by a message for the player.
 * runStartupErrorHook looks the error up in a static table that maps error class and id to a hook.
 * A hook is little more than a Spec: the base constructor turns its list into sequence steps, and
 * finishHook sends INIT_APPLICATION_ERROR once the sequence has ended. Hooks whose message needs
 * values collect them in their constructors, before a step has run.
 */
#include "app/startup/ErrorCommandHooks.h"

#include "app/startup/InitApplicationErrorData.h"
#include "app/startup/StartupSteps.h"
#include "base/ApplicationEvent.h"
#include "base/StartupErrors.h"
#include "core/format/DateTimeFormatter.h"
#include "core/time/TimeUtil.h"
#include "device/IMobileStatusManager.h"
#include "platform/inject/ErrorHookMap.h"
#include "server/session/ServerAuthModel.h"
#include "social/commands/SocialCommands.h"

namespace qx::app {

using Tidy = ErrorCommandHook::Tidy;
using Log = ErrorCommandHook::Log;

// The order of spec.steps is the order in which the steps are added: a ban signs out before it
// disconnects, the default hook disconnects first. The parameter has been moved from by the time
// the body runs, so the loop must read spec_.
ErrorCommandHook::ErrorCommandHook(inject::Injector& injector, Spec spec)
    : SequenceCommand(injector, Mode::RunEveryStep),
      spec_(std::move(spec)),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    for (Tidy step : spec_.steps) {
        switch (step) {
            case Tidy::Disconnect:
                addStep<StartupStep<step::SERVER_DISCONNECT>>();
                break;
            case Tidy::SocialLogout:
                addStep<social::SocialLogoutCommand>().withGuards<social::IsSocialAuthGuard>();
                break;
            case Tidy::DisposeUser:
                addStep<StartupStep<step::DISPOSE_USER_APPLICATION>>();
                break;
        }
    }
    // The outcome is ignored on purpose: a sign-out or disconnect that failed must not keep the
    // message from the player.
    registerCompleteCallback([this](const inject::CommandOutcome&) { finishHook(); });
}

void ErrorCommandHook::execute() {
    if (spec_.log == Log::Warn) {
        logger_->warn("execute");
    } else if (spec_.log == Log::Debug) {
        logger_->debug("execute");
    }
    SequenceCommand::execute();
}

// messageValues is virtual, so it is asked here and not in the base constructor, where the call
// would not reach the derived class's override.
void ErrorCommandHook::finishHook() {
    if (spec_.logComplete) {
        logger_->debug("complete");
    }
    InitApplicationErrorData data{locale_->getPhraseWith(spec_.messageKey, messageValues()),
                                  spec_.restartAvailable, spec_.visitMarket};
    dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION_ERROR, data);
}

// The Spec is filled by position: steps, message key, restartAvailable, then visitMarket, log and
// logComplete. A new field in the middle would shift the values of all the hooks below. Fields
// left out keep their defaults, here no market visit and a warning at the start.
ServerConnectionErrorCommandHook::ServerConnectionErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::Disconnect}, "errors.auth", true}) {}

// Same tidy-up as for a lost connection, but the message is sent with restartAvailable false.
TechnicalWorkErrorCommandHook::TechnicalWorkErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::Disconnect}, "errors.technicalWorks", false}) {}

namespace {

// The result holds two values in a fixed order, the end date for {0} and the reason for {1}.
// Without an auth model or a ban both are empty strings, so the phrase still gets its full set.
locale::PhraseValues banValues(inject::Injector& injector) {
    auto model = injector.tryGetInstance<server::ServerAuthModel>();
    auto locale = injector.getInstance<locale::ILocaleUtil>();
    std::string end, reason;
    if (const auto ban = model ? model->banAttributes() : std::nullopt) {
        // The raw date text is the fallback where no formatter is mapped.
        end = ban->banDate;
        if (auto formatter = injector.tryGetInstance<format::DateTimeFormatter>()) {
            end = TimeUtil::formatDateFromISO8601(*formatter, ban->banDate, "short", "short");
        }
        // The tag is the tail of a phrase key: a tag "spam" looks up "reasonsViolation.spam".
        reason = locale->getPhrase("reasonsViolation." + ban->banReasonTag);
    }
    return {locale::PhraseValue(end), locale::PhraseValue(reason)};
}

}  // namespace

// The base constructor only queues the steps, so values_, though initialised after it, is still
// filled before the first of them runs.
UserGameBannedErrorCommandHook::UserGameBannedErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::SocialLogout, Tidy::Disconnect}, "errors.gameBanned", true}),
      // Read before the steps run: the sign-out may reset what they come from.
      values_(banValues(injector)) {}

InvalidSessionIdErrorCommandHook::InvalidSessionIdErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::SocialLogout, Tidy::Disconnect}, "errors.sessionError", true}) {}

// Also the fallback for failures without an error and for errors missing from the table. As the
// cause may then be unknown, it takes all three tidy steps.
DefaultErrorCommandHook::DefaultErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::Disconnect, Tidy::SocialLogout, Tidy::DisposeUser},
                                  "errors.auth",
                                  true,
                                  false,
                                  Log::Warn,
                                  true}) {}

// With no steps the connection, the sign-in and the user stay as they are; the hook just sends its
// message, without a line at the start.
TimeShiftErrorCommandHook::TimeShiftErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{}, "errors.timeShiftError", false, false, Log::None}) {}

// Restart is off and visitMarket is on, since running the same outdated build again would fail the
// same check.
CheckAppVersionErrorCommandHook::CheckAppVersionErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::Disconnect}, "errors.outdated_version", false, true, Log::Debug}) {
    // Where no status manager is mapped, marketName_ stays empty and the message gets an empty
    // {0}.
    if (auto status = injector.tryGetInstance<device::IMobileStatusManager>()) {
        marketName_ = status->getMarketName();
    }
}

GetMyUserErrorCommandHook::GetMyUserErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::SocialLogout, Tidy::Disconnect}, "errors.auth", true}) {}

// The user is disposed of but the social sign-in is kept, as a configuration that did not load
// says nothing against the account.
LoadConfigErrorCommandHook::LoadConfigErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(
          injector,
          {{Tidy::Disconnect, Tidy::DisposeUser}, "errors.assets_load_error", true, false, Log::Warn, true}) {
}

SocialErrorCommandHook::SocialErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::SocialLogout, Tidy::Disconnect}, "errors.sessionError", true}) {}

// Tidies as LoadConfigErrorCommandHook does, but sends restartAvailable false.
PrepareAssetDirectoryErrorCommandHook::PrepareAssetDirectoryErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::Disconnect, Tidy::DisposeUser},
                                  "errors.assets_directory_fatal_error",
                                  false,
                                  false,
                                  Log::Warn,
                                  true}) {}

CheckSpaceAvailableErrorCommandHook::CheckSpaceAvailableErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{}, "errors.assets_fatal_error_space_available", false}) {}

AssetsLoadErrorCommandHook::AssetsLoadErrorCommandHook(inject::Injector& injector)
    : ErrorCommandHook(injector, {{Tidy::Disconnect}, "errors.assets_load_error", true}) {}

namespace {

// Built at the first call and shared from then on; the language makes the initialisation of a
// local static thread-safe. The error class is part of the key, so equal ids of ServerError and
// SocialError do not clash. mapNoError answers a null error.
const inject::ErrorHookMap& startupErrorHooks() {
    static const inject::ErrorHookMap hooks = [] {
        inject::ErrorHookMap map;
        map.map<ServerError, ServerConnectionErrorCommandHook>(ServerError::SERVER_CONNECT)
            .map<ServerError, ServerConnectionErrorCommandHook>(ServerError::REGISTER)
            .map<ServerError, TechnicalWorkErrorCommandHook>(ServerError::TECHNICAL_WORK)
            .map<ServerError, UserGameBannedErrorCommandHook>(ServerError::USER_GAME_BANNED)
            .map<ServerError, InvalidSessionIdErrorCommandHook>(ServerError::INVALID_SESSION_ID)
            .map<ServerError, DefaultErrorCommandHook>(ServerError::KEEP_ALIVE)
            .map<ServerError, TimeShiftErrorCommandHook>(ServerError::TIME_SHIFT)
            .map<ServerError, CheckAppVersionErrorCommandHook>(ServerError::VERSION_OUTDATED)
            .map<ServerError, GetMyUserErrorCommandHook>(ServerError::GET_MY_USER_INFO)
            .map<ServerError, LoadConfigErrorCommandHook>(ServerError::GET_CONFIG)
            .map<SocialError, SocialErrorCommandHook>(SocialError::USER_AUTH)
            .map<SocialError, SocialErrorCommandHook>(SocialError::GET_MY_USER_SOCIAL)
            .map<AssetsError, PrepareAssetDirectoryErrorCommandHook>(AssetsError::PREPARE_ASSETS_DIR)
            .map<AssetsError, CheckSpaceAvailableErrorCommandHook>(AssetsError::CHECK_SPACE_AVAILABLE)
            .map<AssetsError, AssetsLoadErrorCommandHook>(AssetsError::ASSETS_LOAD_ERROR)
            .mapNoError<DefaultErrorCommandHook>();
        return map;
    }();
    return hooks;
}

// "<text>, id: <id>" of an error the hook table does not hold.
std::string describeUnexpected(const async::Error& error) {
    // An exception_ptr can be looked into only by rethrowing it, and it must not be null here.
    // Error comes first because it alone brings an id; the other branches report id 0.
    try {
        std::rethrow_exception(error);
    } catch (const Error& own) {
        return std::string(own.what()) + ", id: " + std::to_string(own.errorID());
    } catch (const std::exception& other) {
        return std::string(other.what()) + ", id: 0";
    } catch (...) {
        return "unknown error, id: 0";
    }
}

}  // namespace

void runStartupErrorHook(const async::Error& error, inject::DirectCommandMap& commands,
                         logging::ILogger& logger) {
    // This only logs. The null error goes on to the table, where the mapNoError entry picks
    // DefaultErrorCommandHook.
    if (!error) {
        logger.fatal("error load application, user default hook");
    }
    if (!startupErrorHooks().run(error, commands)) {
        logger.fatal("invalid error id {0}", describeUnexpected(error));
        commands.map<DefaultErrorCommandHook>().execute();
    }
}

}  // namespace qx::app
