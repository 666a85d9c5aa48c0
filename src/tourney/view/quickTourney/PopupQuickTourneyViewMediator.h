/*
 * Declares the mediator that fills the finder popup, follows its controls and opens the tourney
 * list from them.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class IGameInfoService;
class ITableCriteriaFactory;
class RoomService;
}  // namespace qx::table
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

// "ON_CHECK_TOURNEY_TYPE_CHANGE" carries the kind of the box that changed.
class PopupQuickTourneyViewMediator final : public inject::ViewMediator<PopupQuickTourneyView> {
public:
    explicit PopupQuickTourneyViewMediator(inject::Injector& injector);
    void initialize() override;

    // A snapshot of the controls at the moment of the call; later changes to the form do not reach
    // it.
    table::TableCriteria criteria() const;

private:
    void showLevel();
    // False adds the chosen level and ticked kinds to the request; true leaves them out.
    void open(bool actual);

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<table::RoomService> rooms_;
    std::shared_ptr<table::ITableCriteriaFactory> criteria_;
    std::shared_ptr<table::IGameInfoService> blinds_;
};

}  // namespace qx::tourney
