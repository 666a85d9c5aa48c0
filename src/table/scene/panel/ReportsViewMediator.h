#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/panel/ReportsView.h"

namespace qx::table {
class PokerGameModelWrapper;
}

namespace qx::table::scene {

// Fills the reports page from the current game's result log while the page is shown,
// and appends each new entry. Injected: PokerGameModelWrapper, ReportRowContext.
class ReportsViewMediator final : public inject::ViewMediator<ReportsView> {
public:
    explicit ReportsViewMediator(inject::Injector& injector);
    ~ReportsViewMediator() override;

    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
    std::shared_ptr<ReportRowContext> context_;
    // Kept while the page listens to its log.
    PokerGameModelPtr game_;
};

}  // namespace qx::table::scene
