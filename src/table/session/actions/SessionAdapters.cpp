/*
 * Forwards balance and rebuy calls to the user model and the settings manager, translating their
 * types into the plain ones the session's interfaces use.
 */
#include "table/session/actions/SessionAdapters.h"

#include <utility>

#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::table {

OwnCurrencies::OwnCurrencies(std::shared_ptr<UserApplicationModel> me) : me_(std::move(me)) {}

double OwnCurrencies::getCurrencyAmountById(int currencyId) const {
    return me_->getCurrencyAmountById(currencyId);
}

sigc::connection OwnCurrencies::addUpdateCurrencyListener(std::function<void(int currencyId)> listener) {
    return me_->addUpdateCurrencyListener(
        [listener = std::move(listener)](const std::shared_ptr<Currency>& currency) {
            // Listeners get an id, not the currency object; an update without a currency is passed
            // on as -1.
            listener(currency ? currency->id : -1);
        });
}

RebuySetting::RebuySetting(std::shared_ptr<device::SettingsManager> settings)
    : settings_(std::move(settings)) {}

bool RebuySetting::rebuyOn() const {
    const auto& value = settings_->getSettingValue(device::SettingName::REBUY_ON);
    // A value that is not a boolean reads as off, and asBool() is reached only for a real boolean.
    return value.isBool() && value.asBool();
}

void RebuySetting::setRebuyOn(bool value) {
    settings_->setSetting(device::SettingName::REBUY_ON, device::SettingValue(value));
}

}  // namespace qx::table
