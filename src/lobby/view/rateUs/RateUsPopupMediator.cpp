/*
 * Gives the rating popup its texts and picture and turns its events into actions. Rating closes
 * the popup, opens the store page and switches the request off; cancelling only closes. A separate
 * stop listener reads the box, so its choice counts however the popup ends.
 */
#include "lobby/view/rateUs/RateUsPopupMediator.h"

#include "base/RateUsData.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/IMobileStatusManager.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/middle/UpperCase.h"
#include "lobby/view/rateUs/RateUsPopup.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby {

// Services fetched with tryGetInstance may be null and are checked before each use; those fetched
// with getInstance are used unchecked.
RateUsPopupMediator::RateUsPopupMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      status_(injector.tryGetInstance<device::IMobileStatusManager>()),
      settings_(injector.tryGetInstance<device::SettingsManager>()),
      data_(injector.getInstance<RateUsData>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      device_(injector.tryGetInstance<locale::IDeviceService>()),
      assets_(injector.tryGetInstance<LobbyAssets>()) {}

void RateUsPopupMediator::initialize() {
    // The language is needed for the upper-casing, which differs between languages: Turkish turns
    // i into a dotted capital. English rules apply when there is no device service.
    const std::string language = device_ ? device_->currentLocaleCode() : "en";
    view().setTexts(locale_->getPhrase("popups.rateUs.title"),
                    toLocaleUpperCase(locale_->getPhrase("popups.rateUs.rate"), language),
                    locale_->getPhrase("popups.rateUs.doNotShowAgain"));
    if (assets_) {
        view().setChipsPicture(assets_->market);
    }
    addViewListener(view(), RateUsPopup::COMPLETE, [this](events::Event&) {
        popups_->closePopup(&view());
        if (status_) {
            status_->visitMarket();
        }
        // Runs whether or not the box is selected. If the stop listener has already made the same
        // call, this one merely writes false again.
        neverAgain();
    });
    addViewListener(view(), RateUsPopup::CANCEL, [this](events::Event&) { popups_->closePopup(&view()); });
    // The box is read at the stop and not when it is toggled, so only its final state matters.
    addViewListener(view(), theme::BasePopup::ON_STOP, [this](events::Event&) {
        if (view().doNotShowAgain()) {
            neverAgain();
        }
    });
}

// Clears the flag in the model and, if there is a settings manager, in the settings too; the two
// have to change together or they would disagree.
void RateUsPopupMediator::neverAgain() {
    data_->setSettingsShowRateUs(false);
    if (settings_) {
        settings_->setSetting(device::SettingName::SHOW_RATE_US, false);
    }
}

}  // namespace qx::lobby
