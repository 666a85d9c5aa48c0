/*
 * Wires the finish popup: sets its title, lets the done button and the header's close control both
 * close it, and hands the finish record to the view. The record is read once from the view's data,
 * so it must be there before initialize runs.
 */
#include "tourney/view/finishSnG/PopupFinishSnGViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"

namespace qx::tourney {

PopupFinishSnGViewMediator::PopupFinishSnGViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()) {}

void PopupFinishSnGViewMediator::initialize() {
    view().setTitle(locale_->getPhrase("popups.finishTourney.caption"));
    const auto close = [this](events::Event&) { popups_->closePopup(&view()); };
    addViewListener(view(), PopupFinishSnGView::ON_DONE_BUTTON_TRIGGERED, close);
    addViewListener(view(), theme::HeaderPanel::CLOSE, close);
    // Without such a record the place and prize stay unfilled.
    if (const auto* record = view().data().get<FinishTourneyContract>()) {
        view().setModel(*record);
    }
}

}  // namespace qx::tourney
