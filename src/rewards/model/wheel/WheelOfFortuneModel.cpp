/*
 * Creates the prize holders of all wheel types up front, so a lookup by type returns a shared
 * holder even before its prizes are set.
 */
#include "rewards/model/wheel/WheelOfFortuneModel.h"

namespace qx::rewards {

WheelOfFortuneModel::WheelOfFortuneModel(inject::Injector& injector) : Model(injector) {
    for (const char* type :
         {WheelOfFortuneType::PAY_TYPE, WheelOfFortuneType::VIP_TYPE, WheelOfFortuneType::FREE_TYPE}) {
        prizes_.emplace(type, std::make_shared<WheelOfFortunePrizesModel>(type));
    }
}

std::shared_ptr<WheelOfFortunePrizesModel> WheelOfFortuneModel::getWheelBonusesByType(
    std::string_view type) const {
    // The map's std::less<> lets find take the string_view without building a std::string.
    const auto it = prizes_.find(type);
    return it == prizes_.end() ? nullptr : it->second;
}

}  // namespace qx::rewards
