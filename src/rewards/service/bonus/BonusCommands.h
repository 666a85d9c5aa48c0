#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/inject/SequenceCommand.h"
#include "rewards/RewardsCommand.h"

namespace qx::rewards {

class BonusModel;
class BonusService;
class ICollectBonusListener;

// The user-data step's last part: fresh bonus models, then the daily configuration.
class InitBonusesCommand final : public inject::SequenceCommand {
public:
    explicit InitBonusesCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr log_;
};

// Reads one bonus's configuration into its model (the step's payload).
class GetBonusConfigCommand final : public UserCommand {
public:
    static constexpr double TIME_OUT = 5;

    explicit GetBonusConfigCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<BonusService> service_;
    std::shared_ptr<BonusModel> model_;
};

// Asks the server to pay a bonus. After a time-out or an empty reply the configuration
// is read first: a newer last collection means the payment went through, so it is not
// asked for twice.
class CollectBonusCommand final : public UserCommand {
public:
    static constexpr double TIME_OUT = 10;
    static constexpr double CHECK_TIME_OUT = 5;

    explicit CollectBonusCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void checkCollected();
    std::optional<double> dateOf(const std::optional<std::string>& text) const;

    std::shared_ptr<BonusService> service_;
    std::string name_;
    std::shared_ptr<ICollectBonusListener> listener_;
    std::optional<double> before_;
};

}  // namespace qx::rewards
