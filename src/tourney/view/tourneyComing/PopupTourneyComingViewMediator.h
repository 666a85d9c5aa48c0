#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/view/tourneyComing/PopupTourneyComingView.h"

namespace qx {
class IQXEventDispatcher;
class UserApplicationModel;
}  // namespace qx
namespace qx::theme {
class PopupManager;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class ITableCriteriaFactory;
}

namespace qx::tourney {

// Go enters the tourney's table by the player's own id, taking the sit-and-go seat first.
class PopupTourneyComingViewMediator final : public inject::ViewMediator<PopupTourneyComingView> {
public:
    explicit PopupTourneyComingViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<table::ITableCriteriaFactory> criteria_;
    std::shared_ptr<UserApplicationModel> me_;
};

}  // namespace qx::tourney
