/*
 * Gives the exit prompt its title and its behaviour by listening to the events the view announces.
 * Both dependencies are used without a null test, which is why they come from getInstance and not
 * tryGetInstance.
 */
#include "lobby/view/exit/PopupExitGameViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"

namespace qx::lobby {

PopupExitGameViewMediator::PopupExitGameViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()) {}

void PopupExitGameViewMediator::initialize() {
    view().setTitle(locale_->getPhrase("popups.exitGame.caption"));
    // Exits with code 0, and the popup is not closed beforehand.
    addViewListener(view(), PopupExitGameView::ON_YES_BUTTON_TRIGGERED,
                    [this](events::Event&) { runtime().exit(0); });
    // One handler serves both the "no" button and the header's close event, so the two cannot
    // drift apart.
    const auto close = [this](events::Event&) { popups_->closePopup(&view()); };
    addViewListener(view(), PopupExitGameView::ON_NO_BUTTON_TRIGGERED, close);
    addViewListener(view(), theme::HeaderPanel::CLOSE, close);
}

}  // namespace qx::lobby
