#pragma once

#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace qx {
class UserBaseModel;
}

namespace qx::notifications {

// Waits for a user's avatar record: at once when it is there, else after the user's
// load answers. Stopping it (or its going) means no answer at all.
class AvatarPreparation {
public:
    AvatarPreparation() = default;
    ~AvatarPreparation() { stop(); }
    AvatarPreparation(const AvatarPreparation&) = delete;
    AvatarPreparation& operator=(const AvatarPreparation&) = delete;

    void start(const std::shared_ptr<UserBaseModel>& user, std::function<void(bool)> done);
    void stop();

private:
    std::shared_ptr<UserBaseModel> user_;
    events::ListenerId result_ = 0, error_ = 0;
};

}  // namespace qx::notifications
