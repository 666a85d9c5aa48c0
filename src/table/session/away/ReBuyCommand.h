#pragma once

#include <memory>

#include "base/RetryingCommand.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "table/model/game/PokerGameModel.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::table {

class BuyInAnswer;
class IMarketView;
class IOwnCurrencies;
class IPlayerActionService;

// Adds chips to the own stack ("increasePlayerBalance", 5 seconds), given the table's
// game model: a pending rebuy first, else at an empty stack the automatic rebuy or the
// buy-in popup. A connection error ends it; other failures decide again, up to three
// attempts. A declined manual rebuy cancels it and stands the player up.
class ReBuyCommand final : public RetryingCommand {
public:
    static constexpr int LIMIT = 3;

    explicit ReBuyCommand(inject::Injector& injector);
    ~ReBuyCommand() override;
    void execute() override;
    void executeInternal() override;
    void cancel() override;

    // Its guards when it runs directly: the own player sits, at a regular table.
    static bool ownPlayerSitsAtRegularTable(inject::Injector& injector);

private:
    void delayedReBuy();
    void automaticReBuy();
    void manualReBuy();
    void addChips(double amount);
    double ownChips() const;

    PokerGameModelPtr model_;
    std::shared_ptr<IPlayerActionService> actions_;
    std::shared_ptr<IOwnCurrencies> currencies_;
    std::shared_ptr<IMarketView> market_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::unique_ptr<BuyInAnswer> answer_;
    logging::LoggerPtr log_;
};

}  // namespace qx::table
