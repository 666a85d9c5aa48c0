#include "tourney/view/tourneyComing/PopupTourneyComingViewMediator.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

PopupTourneyComingViewMediator::PopupTourneyComingViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      criteria_(injector.getInstance<table::ITableCriteriaFactory>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

void PopupTourneyComingViewMediator::initialize() {
    view().setTitle(locale_->getPhrase("popups.tourneyComing.title"));
    view().updateLabels();
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    addViewListener(view(), PopupTourneyComingView::GO_BUTTON_TRIGGERED, [this](events::Event&) {
        // Taken first: closing for good ends this mediator.
        auto bus = bus_;
        auto criteria =
            std::make_shared<table::TableCriteria>(criteria_->createCriteriaByGUID(me_->globalUserId()));
        popups_->closePopup(&view(), true);
        table::EnterGameEvent enter(
            table::EnterGameTablePayload::withCriteria(std::move(criteria), false, true));
        bus->dispatchEvent(enter);
    });
}

}  // namespace qx::tourney
