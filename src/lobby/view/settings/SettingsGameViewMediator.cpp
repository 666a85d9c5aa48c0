/*
 * Joins the game page to the stored settings in both directions. Initialization first copies the
 * stored values and the phrases into the view, then registers the listeners that carry switch
 * flips to the settings manager and outside rebuy changes to the switch. The flag writing_ keeps
 * the page's own rebuy write from coming back as an outside change.
 */
#include "lobby/view/settings/SettingsGameViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "device/SettingEvent.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsSwitchRow.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::lobby {

SettingsGameViewMediator::SettingsGameViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      settings_(injector.getInstance<device::SettingsManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()) {}

void SettingsGameViewMediator::initialize() {
    // A value that is not a bool counts as on: only a stored false gives false.
    const auto stored = [this](const char* name) {
        const auto& value = settings_->getSettingValue(name);
        return !value.isBool() || value.asBool();
    };
    view().setComboOn(stored(device::SettingName::COMBO_ON));
    view().setAutoRebuyOn(stored(device::SettingName::REBUY_ON));
    view().setLabels(locale_->getPhrase("popups.settings.game.hideCombo"),
                     locale_->getPhrase("popups.settings.game.autoRebuy"));
    // An event that arrives while writing_ is set is skipped, because the switch already shows
    // that value. This covers events raised inside the setSetting() call, not later ones.
    addContextListener(device::SettingEvent::ON_REBUY_ON_SETTING_CHANGE, [this](events::Event& event) {
        if (writing_) {
            return;
        }
        const auto* setting = dynamic_cast<device::SettingEvent*>(&event);
        const auto* change = setting ? setting->data().get<device::SettingChange>() : nullptr;
        // A missing payload or a value that is not a bool leaves the switch as it is.
        if (change && change->value.isBool()) {
            view().setAutoRebuyOn(change->value.asBool());
        }
    });
    // Needs no guard, since no listener here feeds combo changes back into the view.
    addViewListener(view(), SettingsGameView::ON_TOGGLE_COMBO_CHANGE, [this](events::Event&) {
        settings_->setSetting(device::SettingName::COMBO_ON, view().comboOn());
    });
    addViewListener(view(), SettingsGameView::ON_TOGGLE_REBUY_CHANGE, [this](events::Event&) {
        writing_ = true;
        settings_->setSetting(device::SettingName::REBUY_ON, view().autoRebuyOn());
        writing_ = false;
    });
}

}  // namespace qx::lobby
