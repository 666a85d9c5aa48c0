/*
 * Answers the table session's questions about the signed-in player by forwarding them to the user
 * model, and the rebuy question from the device settings. No value is cached, so each call asks
 * the model or the settings anew.
 */
#include "table/session/game/ApplicationSessionUser.h"

#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::table {

ApplicationSessionUser::ApplicationSessionUser(inject::Injector& injector)
    : user_(injector.getInstance<UserApplicationModel>()),
      settings_(injector.tryGetInstance<device::SettingsManager>()) {}

std::string ApplicationSessionUser::globalUserId() const {
    return user_->globalUserId();
}
bool ApplicationSessionUser::isVIP() const {
    return user_->isVIP();
}
void ApplicationSessionUser::setIsVIP(bool value) {
    user_->setIsVIP(value);
}
double ApplicationSessionUser::chips() const {
    // Chips are the amount held under currency id 0.
    return user_->getCurrencyAmountById(0);
}
bool ApplicationSessionUser::bannedForVideoBoard() const {
    return user_->bannedForVideoBoard();
}
bool ApplicationSessionUser::isSittingFriendAtTable(std::int32_t tableId) const {
    return user_->isSittingFriendAtTable(tableId);
}
bool ApplicationSessionUser::rebuyOn() const {
    if (!settings_) {
        return true;
    }
    const auto& value = settings_->getSettingValue(device::SettingName::REBUY_ON);
    // Rebuy is off just for an explicit false; a value that is not a bool counts as on, like a
    // missing settings manager.
    return !value.isBool() || value.asBool();
}

}  // namespace qx::table
