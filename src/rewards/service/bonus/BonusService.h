#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "rewards/model/bonus/BonusModel.h"
#include "server/IResponder.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx::rewards {

// Owns the bonus models and sends the bonuses' two requests.
class BonusService {
public:
    struct Services {
        std::shared_ptr<server::IPokerUserProvider> provider;  // none in a run without a server
        std::function<std::shared_ptr<DailyBonusModel>()> makeDailyModel;
        logging::LoggerPtr logger;
    };

    explicit BonusService(Services services) : s_(std::move(services)) {}

    // Destroys the models and makes a fresh daily one.
    void init();
    void getBonusConfig(const std::string& name, std::shared_ptr<server::IResponder> responder,
                        double timeOut);
    void collectBonus(const std::string& name, std::shared_ptr<server::IResponder> responder, double timeOut);
    // The model of that name or none; throws std::invalid_argument for a name that is no bonus.
    std::shared_ptr<BonusModel> getBonusByType(const std::string& name) const;
    bool hasBonusByType(const std::string& name) const;
    // The daily model, none before the first init.
    std::shared_ptr<DailyBonusModel> dailyBonus() const;

private:
    Services s_;
    std::vector<std::shared_ptr<BonusModel>> models_;
};

}  // namespace qx::rewards
