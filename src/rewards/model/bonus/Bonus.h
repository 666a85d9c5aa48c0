#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "users/currency/Currency.h"

namespace qx {
class ICurrencyService;
}  // namespace qx

namespace qx::rewards {

struct BonusContract;

// A prize value; each kind holds one value fixed at construction.
class Bonus {
public:
    virtual ~Bonus() = default;
};

class MoneyBonus final : public Bonus {
public:
    explicit MoneyBonus(std::shared_ptr<Currency> currency) : currency_(std::move(currency)) {}
    // None for a currency the configuration does not describe.
    const std::shared_ptr<Currency>& currency() const { return currency_; }

private:
    std::shared_ptr<Currency> currency_;
};

class WheelSpinBonus final : public Bonus {
public:
    explicit WheelSpinBonus(std::string wheelType) : wheelType_(std::move(wheelType)) {}
    const std::string& wheelType() const { return wheelType_; }

private:
    std::string wheelType_;
};

class VIPBonus final : public Bonus {
public:
    explicit VIPBonus(std::int32_t days) : days_(days) {}
    std::int32_t days() const { return days_; }

private:
    std::int32_t days_;
};

// A segment of the wheel of fixed multipliers.
class MiniWheelBonus final : public Bonus {
public:
    explicit MiniWheelBonus(std::int32_t winRate) : winRate_(winRate) {}
    std::int32_t winRate() const { return winRate_; }

private:
    std::int32_t winRate_;
};

using BonusList = std::vector<std::shared_ptr<const Bonus>>;

// The prize value of a record; none for a kind outside the three, so that positions
// keep matching days or segments.
std::shared_ptr<const Bonus> getBonusByContract(const BonusContract& contract,
                                                const ICurrencyService& currencies);
BonusList getBonusesByContracts(const std::vector<BonusContract>& contracts,
                                const ICurrencyService& currencies);

}  // namespace qx::rewards
