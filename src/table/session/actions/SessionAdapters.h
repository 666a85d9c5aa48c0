/*
 * Declares the adapters through which session code reaches balances and the rebuy setting without
 * depending on the classes behind them.
 */
#pragma once

#include <memory>

#include "table/session/actions/SessionNeighbours.h"

namespace qx {
// A forward declaration is enough, as the header only holds a shared pointer to the model; the
// full type is needed in the source file alone.
class UserApplicationModel;
}
namespace qx::device {
class SettingsManager;
}

namespace qx::table {

// The signed-in player's balances, read from the user model.
class OwnCurrencies final : public IOwnCurrencies {
public:
    explicit OwnCurrencies(std::shared_ptr<UserApplicationModel> me);
    double getCurrencyAmountById(int currencyId) const override;
    sigc::connection addUpdateCurrencyListener(std::function<void(int currencyId)> listener) override;

private:
    std::shared_ptr<UserApplicationModel> me_;
};

// "rebuy_on" of the device settings.
class RebuySetting final : public IRebuySetting {
public:
    explicit RebuySetting(std::shared_ptr<device::SettingsManager> settings);
    bool rebuyOn() const override;
    void setRebuyOn(bool value) override;

private:
    std::shared_ptr<device::SettingsManager> settings_;
};

}  // namespace qx::table
