#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Model.h"
#include "rewards/model/bonus/Bonus.h"

namespace qx::rewards {

// The three wheels, named as the server names them.
struct WheelOfFortuneType {
    static constexpr const char* PAY_TYPE = "PAY";
    static constexpr const char* VIP_TYPE = "VIP";
    static constexpr const char* FREE_TYPE = "FREE";
    static bool isValid(std::string_view value) {
        return value == PAY_TYPE || value == VIP_TYPE || value == FREE_TYPE;
    }
};

// The prizes of one wheel in segment order: a spin's sector indexes this list.
class WheelOfFortunePrizesModel {
public:
    explicit WheelOfFortunePrizesModel(std::string type) : type_(std::move(type)) {}
    const std::string& type() const { return type_; }
    const BonusList& prizes() const { return prizes_; }
    void setPrizeList(BonusList list) { prizes_ = std::move(list); }

private:
    std::string type_;
    BonusList prizes_;
};

// The three prize lists and whether the next spin is free.
class WheelOfFortuneModel final : public Model {
public:
    static constexpr double SPIN_PRICE_AMOUNT = 1;

    explicit WheelOfFortuneModel(inject::Injector& injector);

    // None for a text that is no wheel type.
    std::shared_ptr<WheelOfFortunePrizesModel> getWheelBonusesByType(std::string_view type) const;
    bool isFreeWheelAvailable() const { return isFreeWheelAvailable_; }
    void enableFreeSpin() { isFreeWheelAvailable_ = true; }
    void disableFreeSpin() { isFreeWheelAvailable_ = false; }
    // The money a spin has just won, which the drum's label shows; NaN until a spin pays money.
    double pendingWinAmount() const { return pendingWinAmount_; }
    void setPendingWinAmount(double amount) { pendingWinAmount_ = amount; }

private:
    std::map<std::string, std::shared_ptr<WheelOfFortunePrizesModel>, std::less<>> prizes_;
    bool isFreeWheelAvailable_ = false;
    double pendingWinAmount_ = std::nan("");
};

}  // namespace qx::rewards
