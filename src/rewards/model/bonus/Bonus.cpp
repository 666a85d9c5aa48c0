/*
 * Turns prize records into prize objects, choosing the class by the record's type text.
 */
#include "rewards/model/bonus/Bonus.h"

#include "rewards/model/bonus/BonusRecords.h"
#include "rewards/model/bonus/BonusType.h"
#include "users/currency/ICurrencyService.h"

namespace qx::rewards {

std::shared_ptr<const Bonus> getBonusByContract(const BonusContract& contract,
                                                const ICurrencyService& currencies) {
    if (contract.type == BonusConstant::MONEY_TYPE) {
        std::shared_ptr<Currency> currency;
        // A money record without its money part still becomes a MoneyBonus, but with a null
        // currency, so callers must test currency().
        if (contract.money) {
            currency = currencies.getCurrency(contract.money->currencyId, contract.money->amount);
        }
        return std::make_shared<MoneyBonus>(std::move(currency));
    }
    if (contract.type == BonusConstant::WHEEL_SPIN_TYPE) {
        return std::make_shared<WheelSpinBonus>(contract.wheelType);
    }
    if (contract.type == BonusConstant::VIP_TYPE) {
        return std::make_shared<VIPBonus>(contract.days);
    }
    return nullptr;
}

BonusList getBonusesByContracts(const std::vector<BonusContract>& contracts,
                                const ICurrencyService& currencies) {
    BonusList list;
    list.reserve(contracts.size());
    for (const auto& contract : contracts) {
        // Null results are stored too. For MONEY, an unknown type and VIP the list has three
        // entries, and the VIP prize stays at index 2, where day 3 looks for it.
        list.push_back(getBonusByContract(contract, currencies));
    }
    return list;
}

}  // namespace qx::rewards
