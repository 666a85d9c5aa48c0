#pragma once

#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/game/PokerGameModel.h"

namespace qx {
class Random;
}

namespace qx::table {

class IMarketView;
class IOwnCurrencies;
class IPlayerActionService;

// The wish numbers of the tips, shared by every tip of the run: refilled with 1 to 5
// when empty, each drawn number used up.
class TipWishes {
public:
    static constexpr int WISHES = 5;
    // A number drawn uniformly from those left, taken out of the list.
    int draw(Random& random);

private:
    std::vector<int> left_;
};

// The seat acts run directly with the table's game model as the payload.
class TableActCommand : public inject::ICommand {
protected:
    explicit TableActCommand(inject::Injector& injector);
    PokerGameModelPtr model_;
    std::shared_ptr<IPlayerActionService> actions_;
};

// "movePlayerAway", no responder.
class MovePlayerAwayCommand final : public TableActCommand {
public:
    explicit MovePlayerAwayCommand(inject::Injector& injector) : TableActCommand(injector) {}
    void execute() override;
};

// "makePlayerActive", no responder.
class MovePlayerBackCommand final : public TableActCommand {
public:
    explicit MovePlayerBackCommand(inject::Injector& injector) : TableActCommand(injector) {}
    void execute() override;
};

// "giveTipCroupier" with "wish1" to "wish5", each once per cycle; without chips for the
// table's small blind the market opens instead (and the wish is used up all the same).
class SendTipsCommand final : public TableActCommand {
public:
    explicit SendTipsCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<TipWishes> wishes_;
    std::shared_ptr<Random> random_;
    std::shared_ptr<IOwnCurrencies> currencies_;
    std::shared_ptr<IMarketView> market_;
};

}  // namespace qx::table
