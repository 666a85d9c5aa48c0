/*
 * Fetches the player's own information and spreads it over the clock, the user model and the
 * optional helpers. executeInternal sends one request; its responder checks the contract and hands
 * it to apply, which fills the models and completes the command. A missing contract, a refused
 * record, an error and a time out are all reported with the same GET_MY_USER_INFO error, the first
 * two through failAttempt.
 */
#include "app/startup/GetMyUserInfoCommand.h"

#include <cmath>

#include "base/RateUsData.h"
#include "base/StartupErrors.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "platform/runtime/IRuntime.h"
#include "server/IResponder.h"
#include "server/OperationError.h"
#include "server/session/Neighbours.h"
#include "social/realms/SocialService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/records/UserContracts.h"

namespace qx::app {

namespace {

async::Error userInfoError() {
    return std::make_exception_ptr(ServerError(ServerError::GET_MY_USER_INFO));
}

}  // namespace

// There is no default case, so a compiler can warn when a Platform value is added. The results are
// string literals and need no owner.
const char* mobileOS(const runtime::IRuntime& runtime) {
    switch (runtime.platform().platform) {
        case runtime::Platform::IOS:
            return "IOS";
        case runtime::Platform::Android:
            return "ANDROID";
        case runtime::Platform::Desktop:
            break;
    }
    return "PC";
}

GetMyUserInfoCommand::GetMyUserInfoCommand(inject::Injector& injector)
    : injector_(injector),
      service_(injector.getInstance<server::IUserInfoService>()),
      user_(injector.getInstance<UserApplicationModel>()),
      social_(injector.getInstance<social::SocialService>()),
      clock_(injector.getInstance<CurrentDateTimeUtil>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void GetMyUserInfoCommand::execute() {
    logger_->debug("execute");
    setLimit(ATTEMPTS);
    ExecuteLimitCommand::execute();
}

void GetMyUserInfoCommand::executeInternal() {
    // Guarded: an answer after the command has gone or was cancelled is dropped.
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* info = data.get<GetMyUserInfoContract>();
            // apply dereferences the profile without a test of its own, so a missing one must be
            // stopped here.
            if (info == nullptr || !info->profile) {
                logger_->error("invalid contract: {0}", data.toString());
                failAttempt();
                return;
            }
            try {
                apply(*info);
            } catch (const std::exception& error) {
                // A record the user model refuses is as invalid as a missing one.
                logger_->error("invalid contract: {0}, {1}", data.toString(), std::string(error.what()));
                failAttempt();
            }
        },
        [this](const server::OperationError& error) { logger_->error("error: {0}", error.toString()); },
        [this] { logger_->error("time out"); }, {.error = userInfoError()});
    // Without a social model the request still goes out, with no email.
    const auto& social = social_->userSocialModel();
    service_->getMyUserInfo(std::move(responder), social_->realm(), mobileOS(*runtime_),
                            social ? social->email : std::nullopt, TIME_OUT_SECONDS);
}

void GetMyUserInfoCommand::failAttempt() {
    dispatchFail(userInfoError());
}

void GetMyUserInfoCommand::apply(const GetMyUserInfoContract& info) {
    logger_->debug("complete");
    // A copy, because the contract is const and the photos are replaced below. They come from the
    // social model alone: without one, both are cleared, whatever the server sent.
    UserProfileContract profile = *info.profile;
    const auto& social = social_->userSocialModel();
    profile.photoBig = social ? social->photoBig : std::nullopt;
    profile.photoSmall = social ? social->photoSmall : std::nullopt;
    // NaN or infinity would spoil the clock. Such a time is logged and the rest of the answer is
    // still applied.
    if (std::isfinite(info.serverTimeMilliseconds)) {
        clock_->setServerUTCDateTime(info.serverTimeMilliseconds);
    } else {
        logger_->error("server time is not a number, the clock is kept");
    }
    if (info.videoBanEndDate) {
        try {
            auto& ban = user_->banVideoModel();
            // Parsed before either field is written: a malformed date throws here and leaves the
            // old end date and reason together.
            const Date end = TimeUtil::parseDateFromISO8601(*info.videoBanEndDate);
            ban.tillDate = end;
            ban.banReasonTag = info.videoBanReasonTag;
        } catch (const std::exception& error) {
            logger_->error("video ban end date kept, {0}", error.what());
        }
    }
    user_->setProfileModel(&profile);
    // Every sign-in reports the level: a multiple of 5 makes the rate-us prompt due.
    if (auto rateUs = injector_.tryGetInstance<RateUsData>(); rateUs && std::isfinite(profile.pokerLevel)) {
        // The finite test above is needed because converting NaN to int is undefined. A fraction
        // is cut off: 5.9 counts as level 5.
        rateUs->setPokerLevel(static_cast<int>(profile.pokerLevel));
    }
    // The flag is turned round: a nick not changed yet means that the free change is still open.
    user_->setFreeNickChange(!profile.isNickWasChanged);
    if (profile.userVIPModel) {
        user_->setVipModel(*profile.userVIPModel);
    }
    // With TUTORIAL_STEP 4, a player at step 3 triggers the update and one at step 4 does not.
    if (profile.tutorialStepsPassed < TUTORIAL_STEP) {
        service_->updateTutorialStep();
    }
    if (auto ads = injector_.tryGetInstance<IUserAdsSetUp>()) {
        ads->setUp(info);
    }
    // Last, because completing may start the next start-up step, which can read the models filled
    // above.
    dispatchComplete(true);
}

}  // namespace qx::app
