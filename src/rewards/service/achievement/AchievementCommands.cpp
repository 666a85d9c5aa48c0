/*
 * Runs the two achievement loads as commands on top of AchievementService. The configuration
 * command supplies the load, check and store steps to its base class. The user command takes its
 * user id and listener from the triggering event, asks the service for that user's bundles, and
 * passes them to the listener before it completes. A reply that yields no bundle list counts as a
 * failed attempt.
 */
#include "rewards/service/achievement/AchievementCommands.h"

#include "rewards/service/achievement/AchievementService.h"
#include "server/session/Neighbours.h"
#include "users/UserEvent.h"
#include "users/UserListeners.h"
#include "users/profile/UserService.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards {

GetAchievementsConfigCommand::GetAchievementsConfigCommand(inject::Injector& injector)
    : ConfigLoadCommand(injector,
                        {"contract is not valid: {0}", "load achievements config error: {0}",
                         "load achievements config time out"},
                        TIME_OUT),
      service_(injector.getInstance<AchievementService>()) {}

void GetAchievementsConfigCommand::load(double timeOutSeconds,
                                        std::shared_ptr<server::IResponder> responder) {
    service_->loadAchievementsConfig(timeOutSeconds, std::move(responder));
}

// Rejects both a missing list and an empty one, so a configuration without types is not stored.
bool GetAchievementsConfigCommand::isValid(const AchievementConfigContract& record) const {
    return record.achievements && !record.achievements->empty();
}

// Dereferences the optional list, so it relies on isValid having accepted the record first.
void GetAchievementsConfigCommand::apply(const AchievementConfigContract& record) {
    service_->setAchievementsConfig(*record.achievements);
}

GetUserAchievementsCommand::GetUserAchievementsCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<AchievementService>()),
      users_(injector.getInstance<UserService>()),
      social_(injector.tryGetInstance<server::ISocialService>()) {
    // Without matching event data the id stays empty and the listener null, hence the listener
    // test before the result is delivered.
    if (const auto* data = eventData<UserRequestData<IGetUserAchievementsListener>>()) {
        globalUserId_ = data->globalUserId;
        listener_ = data->listener;
    }
}

void GetUserAchievementsCommand::execute() {
    log_->debug("execute, guid {0}", globalUserId_);
    executeForListener(3, listener_, &IGetUserAchievementsListener::onGetUserAchievementsError,
                       "Fail to get achievements");
}

void GetUserAchievementsCommand::executeInternal() {
    using Bundles = std::vector<std::shared_ptr<AchievementsBundle>>;
    service_->getUserAchievements(
        globalUserId_,
        retryingResponder(
            [this](const server::Result& r) {
                const auto* list = r.get<Bundles>();
                if (list == nullptr) {
                    log_->warn("complete with fail. try again...");
                    dispatchFail();
                    return;
                }
                log_->debug("complete");
                // The result is read-only, so the filter works on a copy of the list; the copy
                // still points to the same bundles.
                Bundles bundles = *list;
                // Only the player's own list is filtered, and only while signed in, because the
                // realm comes from his own session. Another user's list goes out whole.
                if (users_->isApplicationGlobalUserId(globalUserId_) && social_ && social_->isAuthorized()) {
                    bundles = UserAchievements::filterAchievements(bundles, social_->realm());
                }
                if (listener_) {
                    // The listener gets the address of a local list, valid only during this call;
                    // it must copy what it wants to keep.
                    listener_->onGetUserAchievementsComplete(&bundles);
                }
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) {
                log_->warn("error: {0}, guid: {1}", e.what(), globalUserId_);
            },
            [this] { log_->warn("timeOut, guid {0}", globalUserId_); }),
        TIME_OUT);
}

}  // namespace qx::rewards
