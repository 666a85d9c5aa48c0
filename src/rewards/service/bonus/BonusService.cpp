/*
 * Keeps the list of current bonus models and builds the requests that read a bonus configuration
 * or collect a bonus. The requests do not touch the models; the calling commands pass the replies
 * on.
 */
#include "rewards/service/bonus/BonusService.h"

#include <stdexcept>

#include "rewards/RewardsCommand.h"
#include "rewards/model/bonus/BonusType.h"

namespace qx::rewards {

void BonusService::init() {
    // Models are destroyed before the list lets go of them, because others may still share them.
    // After init, fetch the model again instead of keeping an old pointer.
    for (const auto& model : models_) {
        model->destroy();
    }
    models_.clear();
    if (s_.makeDailyModel) {
        models_.push_back(s_.makeDailyModel());
    }
}

void BonusService::getBonusConfig(const std::string& name, std::shared_ptr<server::IResponder> responder,
                                  double timeOut) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getBonusConfig(name).setResultClassType<BonusConfigContractWrapper>().timeOut(timeOut);
    });
}

void BonusService::collectBonus(const std::string& name, std::shared_ptr<server::IResponder> responder,
                                double timeOut) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.collectBonus(name).setResultClassType<CollectBonusResponseContract>().timeOut(timeOut);
    });
}

std::shared_ptr<BonusModel> BonusService::getBonusByType(const std::string& name) const {
    // Separates a wrong name, which throws, from a valid one that has no model yet, which gives
    // null.
    if (!BonusType::isValid(name)) {
        throw std::invalid_argument("Invalid bonus type: " + name);
    }
    for (const auto& model : models_) {
        if (model->name() == name) {
            return model;
        }
    }
    return nullptr;
}

// Unlike getBonusByType, simply answers false for an unknown name.
bool BonusService::hasBonusByType(const std::string& name) const {
    for (const auto& model : models_) {
        if (model->name() == name) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<DailyBonusModel> BonusService::dailyBonus() const {
    for (const auto& model : models_) {
        // Finds the model by class, not name.
        if (auto daily = std::dynamic_pointer_cast<DailyBonusModel>(model)) {
            return daily;
        }
    }
    return nullptr;
}

}  // namespace qx::rewards
