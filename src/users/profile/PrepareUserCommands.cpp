/*
 * Turns a load that a user answers with events into a command a sequence can wait for. The
 * constructors at the end differ only in the Load they pass: two event names and the UserBaseModel
 * method that asks. execute puts listeners on the user, executeInternal makes each attempt, and
 * the answer comes back through those listeners into dispatchComplete or dispatchFail.
 */
#include "users/profile/PrepareUserCommands.h"

#include "users/profile/UserBaseModel.h"

namespace qx {

PrepareUserLoadCommand::PrepareUserLoadCommand(inject::Injector& injector, Load load)
    : UserCommand(injector), load_(load), user_(injector.tryGetInstance<UserBaseModel>()) {}

PrepareUserLoadCommand::~PrepareUserLoadCommand() {
    removeListeners();
}

void PrepareUserLoadCommand::execute() {
    log_->debug("execute");
    setLimit(3);
    // Without a user in the payload there is nothing to listen on, so the step fails before any
    // attempt.
    if (!user_) {
        dispatchComplete(false);
        return;
    }
    // Both listeners go on before the first ask because the answer can come inside the call:
    // UserApplicationModel::getCurrencies dispatches its completion event at once when the
    // currencies are ready.
    listeners_.add(*user_, load_.result, guarded([this](events::Event&) { dispatchComplete(true); }));
    listeners_.add(*user_, load_.error, guarded([this](events::Event&) {
        log_->error("error");
        dispatchFail();
        // While attempts remain, the listeners must stay to hear the next answer.
        if (!isRunning()) {
            removeListeners();
        }
    }));
    executeInternal();
}

// A call through a member pointer is still virtual, so the signed-in player's overrides run
// although the pointer names UserBaseModel.
void PrepareUserLoadCommand::executeInternal() {
    ((*user_).*(load_.ask))();
}

void PrepareUserLoadCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    // A late or repeated answer stops here, so completion is passed on once.
    if (!isRunning()) {
        return;
    }
    removeListeners();
    log_->debug("complete: {0}", success);
    UserCommand::dispatchComplete(success, std::move(data), std::move(error));
}

void PrepareUserLoadCommand::removeListeners() {
    listeners_.clear();
}

PrepareUserCurrenciesCommand::PrepareUserCurrenciesCommand(inject::Injector& injector)
    : PrepareUserLoadCommand(injector,
                             {UserEvent::ON_USER_CURRENCIES_RESPONSE_COMPLETE,
                              UserEvent::ON_USER_CURRENCIES_RESPONSE_ERROR, &UserBaseModel::getCurrencies}) {}

PrepareUserRespectsCommand::PrepareUserRespectsCommand(inject::Injector& injector)
    : PrepareUserLoadCommand(injector,
                             {UserEvent::ON_USER_RESPECTS_RESPONSE_COMPLETE,
                              UserEvent::ON_USER_RESPECTS_RESPONSE_ERROR, &UserBaseModel::getRespects}) {}

PrepareUserAvailableRespectsCommand::PrepareUserAvailableRespectsCommand(inject::Injector& injector)
    : PrepareUserLoadCommand(injector, {UserEvent::ON_GET_AVAILABLE_RESPECTS_RESPONSE_COMPLETE,
                                        UserEvent::ON_GET_AVAILABLE_RESPECTS_RESPONSE_ERROR,
                                        &UserBaseModel::getAvailableRespects}) {}

PrepareUserAchievementsCommand::PrepareUserAchievementsCommand(inject::Injector& injector)
    : PrepareUserLoadCommand(
          injector, {UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_COMPLETE,
                     UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_ERROR, &UserBaseModel::getAchievements}) {}

PrepareUserCollectionsCommand::PrepareUserCollectionsCommand(inject::Injector& injector)
    : PrepareUserLoadCommand(
          injector, {UserEvent::ON_USER_COLLECTIONS_RESPONSE_COMPLETE,
                     UserEvent::ON_USER_COLLECTIONS_RESPONSE_ERROR, &UserBaseModel::getCollections}) {}

PrepareUserProfileCommand::PrepareUserProfileCommand(inject::Injector& injector)
    : PrepareUserLoadCommand(
          injector, {UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT, UserEvent::ON_GET_USER_PROFILE_MODEL_ERROR,
                     &UserBaseModel::getProfileModel}) {}

}  // namespace qx
