/*
 * Adapts the signed-in user's model to the narrow interface the seats use, turning its ban record
 * into plain values and passing the respect calls on.
 */
#include "table/scene/seat/SeatOwnUser.h"

#include "core/time/Date.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::table::scene {

SeatOwnUser::SeatOwnUser(inject::Injector& injector) : me_(injector.getInstance<UserApplicationModel>()) {}

std::optional<VideoBoardBan> SeatOwnUser::videoBoardBan() const {
    // The ban model is read only after this flag confirms a ban; a ban without a reason tag yields
    // an empty one.
    if (!me_->bannedForVideoBoard()) {
        return std::nullopt;
    }
    const BanVideoModel& ban = me_->banVideoModel();
    return VideoBoardBan{static_cast<double>(toMilliseconds(*ban.tillDate)), ban.banReasonTag.value_or("")};
}

double SeatOwnUser::availableRespectsAmount() const {
    return me_->availableRespectsAmount();
}

void SeatOwnUser::sendRespect(const std::shared_ptr<table::IUserBaseModel>& user) {
    if (const auto target = std::dynamic_pointer_cast<UserBaseModel>(user)) {
        target->sendRespect();
    }
}

}  // namespace qx::table::scene
