/*
 * Runs the settings popup: it works out which tabs exist, listens for each tab's event and shows
 * the first page, after which a tab tap swaps the page through the same showViewByType call. A
 * page gets its data from pageData, so the desktop flag has to be set before the first page is
 * shown. The header's close event and a logout heard on the context share one handler.
 */
#include "lobby/view/settings/PopupSettingsViewMediator.h"

#include "lobby/LobbyNeighbours.h"
#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Layout.h"
#include "social/model/SocialEvent.h"
#include "table/session/simulator/TestGameView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/ViewEvents.h"

namespace qx::lobby {

PopupSettingsViewMediator::PopupSettingsViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      assets_(injector.tryGetInstance<LobbyAssets>()) {}

// The asset manager is null when no LobbyAssets is registered; the account page then builds itself
// without images.
EventData PopupSettingsViewMediator::pageData() const {
    return SettingsPageData{assets_ ? assets_->main : nullptr, desktop_};
}

void PopupSettingsViewMediator::initialize() {
    desktop_ = runtime().platform().platform == runtime::Platform::Desktop;
    if (desktop_) {
        view().addTestGameTab();
    }
    std::vector<std::string> types = {SettingsAccountView::CAPTION, SettingsMediaView::CAPTION,
                                      SettingsGameView::CAPTION};
    // Has to follow the same condition as the tab added above: a tab whose type is not in this
    // list would have no listener, and tapping it would change nothing.
    if (desktop_) {
        types.emplace_back(table::TestGameView::CAPTION);
    }
    for (const std::string& type : types) {
        addViewListener(view(), type, [this](events::Event& event) {
            if (const auto* chosen = dynamic_cast<theme::TabItemEvent*>(&event)) {
                view().showViewByType(chosen->item().type, pageData());
            }
        });
    }
    addViewListener(view(), PopupSettingsView::HELP_TRIGGERED,
                    [this](events::Event&) { popups_->showPopup(theme::PopupClass::of<PopupHelpView>()); });
    const auto close = [this](events::Event&) { popups_->closePopup(&view()); };
    addViewListener(view(), theme::HeaderPanel::CLOSE, close);
    addContextListener(social::SocialEvent::ON_USER_LOGOUT, close);

    const auto* data = view().data().get<SettingsPopupData>();
    // Data with a missing or empty page name falls back to the account page too.
    const std::string first =
        data && data->openPage && !data->openPage->empty() ? *data->openPage : SettingsAccountView::CAPTION;
    view().showViewByType(first, pageData());
}

}  // namespace qx::lobby
