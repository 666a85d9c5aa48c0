/*
 * Runs the away, back and tip acts for the current table. The base class fetches model and action
 * service at construction; without a model no act is sent.
 */
#include "table/session/away/AwayCommands.h"

#include <string>

#include "core/utils/Random.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"

namespace qx::table {

int TipWishes::draw(Random& random) {
    if (left_.empty()) {
        for (int wish = 1; wish <= WISHES; ++wish) {
            left_.push_back(wish);
        }
    }
    // The highest index is size - 1: with 1, 3 and 5 left, index 1 draws 3 and leaves 1 and 5.
    const auto at = static_cast<std::size_t>(random.getInt(0, static_cast<std::int64_t>(left_.size()) - 1));
    const int wish = left_[at];
    left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(at));
    return wish;
}

TableActCommand::TableActCommand(inject::Injector& injector)
    : model_(injector.tryGetInstance<PokerGameModel>()),
      actions_(injector.getInstance<IPlayerActionService>()) {}

void MovePlayerAwayCommand::execute() {
    if (model_) {
        actions_->movePlayerAway(model_->tableId(), {});
    }
}

void MovePlayerBackCommand::execute() {
    if (model_) {
        actions_->movePlayerBack(model_->tableId(), {});
    }
}

SendTipsCommand::SendTipsCommand(inject::Injector& injector)
    : TableActCommand(injector),
      wishes_(injector.getInstance<TipWishes>()),
      random_(injector.getInstance<Random>()),
      currencies_(injector.getInstance<IOwnCurrencies>()),
      market_(injector.getInstance<IMarketView>()) {}

void SendTipsCommand::execute() {
    const int wish = wishes_->draw(*random_);
    if (!model_) {
        return;
    }
    // Chips equal to the small blind are enough: 50 chips at a minimum blind of 50 still send the
    // tip.
    if (currencies_->getCurrencyAmountById(IOwnCurrencies::CHIPS) >= model_->minBlind()) {
        actions_->sendTips(static_cast<std::uint32_t>(model_->tableId()), "wish" + std::to_string(wish));
    } else {
        market_->show(IMarketView::CHIPS_PAGE);
    }
}

}  // namespace qx::table
