#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/popups/PopupRebuyView.h"

namespace qx::theme {
class PopupManager;
}

namespace qx::table {

class IMarketView;
class IOwnCurrencies;

// The rebuy popup's logic: the range from the own table balance (or the table's minimum)
// to its maximum, and on the button the amounts written into the current table's game
// model for the next rebuy, run at once for a player who sits with the status NEW at a
// regular table. With the balance already at the maximum the button only closes.
class PopupRebuyViewMediator final : public inject::ViewMediator<PopupRebuyView> {
public:
    explicit PopupRebuyViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    double tableBalance() const;
    double ownChips() const;
    bool enoughCurrency() const;
    void setMode();
    void setButtonMode();
    void onSliderChange();
    void onContinue();
    void close();

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<IOwnCurrencies> currencies_;
    std::shared_ptr<IMarketView> market_;
    PokerGameModelPtr model_;
    PokerPlayerModelPtr me_;
    bool allowed_ = false;
};

}  // namespace qx::table
