#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

class TourneyPrizesViewMediator final : public inject::ViewMediator<TourneyPrizesView> {
public:
    explicit TourneyPrizesViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    format::NumberFormatterUtil* amounts_ = nullptr;
};

}  // namespace qx::tourney
