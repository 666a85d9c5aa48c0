/*
 * Turns a user's avatar load into one yes or no by listening for both its result and its error;
 * whichever comes first ends the wait for the other.
 */
#include "notifications/model/kinds/AvatarPreparation.h"

#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"

namespace qx::notifications {

void AvatarPreparation::start(const std::shared_ptr<UserBaseModel>& user, std::function<void(bool)> done) {
    // A new start drops a wait still pending, whose done is then never called.
    stop();
    if (!user) {
        done(false);
        return;
    }
    if (user->profile().isAvatarModelReady()) {
        done(true);
        return;
    }
    user_ = user;
    auto finish = [this, done](bool status) {
        stop();
        done(status);
    };
    result_ = user->addEventListener(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT,
                                     [finish](events::Event&) { finish(true); });
    error_ = user->addEventListener(UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR,
                                    [finish](events::Event&) { finish(false); });
    // Asked last, so that an answer dispatched during this call already finds both listeners.
    user->getAvatarModel();
}

void AvatarPreparation::stop() {
    // Set only while waiting, so a repeated stop changes nothing.
    if (user_) {
        user_->removeEventListener(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, result_);
        user_->removeEventListener(UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR, error_);
    }
    user_.reset();
    result_ = error_ = 0;
}

}  // namespace qx::notifications
