#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/popups/PopupBuyInView.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::table {

class IMarketView;
class IOwnCurrencies;
class IRebuySetting;

// The buy-in popup's logic: the range and preset from the current table and the chips
// owned, the 15-second countdown, and one answer "on_buy_in" {amount} per showing (0 when
// the player declines, and when the popup goes without an answer, so no waiting flow
// hangs on a popup that another part closed).
class PopupBuyInViewMediator final : public inject::ViewMediator<PopupBuyInView> {
public:
    static constexpr int BUY_IN_SECONDS_TIME = 15;

    explicit PopupBuyInViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void start();
    void showCountDown();
    void tick();
    void updateButtonMode();
    void onAction();
    // Answers once; later calls do nothing.
    void answer(double amount);
    void answerAndClose(double amount);

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<IOwnCurrencies> currencies_;
    std::shared_ptr<IRebuySetting> setting_;
    std::shared_ptr<IMarketView> market_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    PokerGameModelPtr model_;
    runtime::TimerId timer_ = runtime::kNoTimer;
    int ticks_ = 0;
    bool answered_ = false;
};

}  // namespace qx::table
