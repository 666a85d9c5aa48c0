/*
 * Connects the media page to the settings, the device's locales and the application's event bus.
 * Initialization fills the view and then registers one listener per page event. A switch flip goes
 * straight to the settings manager, while a language pick closes the settings popup and sends a
 * change request over the bus. The view's setters are silent, so filling the page writes nothing
 * back.
 */
#include "lobby/view/settings/SettingsMediaViewMediator.h"

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "lobby/view/settings/SettingsSwitchRow.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby {

SettingsMediaViewMediator::SettingsMediaViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      settings_(injector.getInstance<device::SettingsManager>()),
      device_(injector.getInstance<locale::IDeviceService>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {}

void SettingsMediaViewMediator::initialize() {
    // The view builds its rows from the first non-empty list it gets; on later calls this only
    // moves the selection to the current locale.
    view().setLanguageListCollection(device_->locales(), device_->currentLocaleCode());
    // Anything but a stored bool counts as on, so a switch starts off only when false was stored.
    const auto stored = [this](const char* name) {
        const auto& value = settings_->getSettingValue(name);
        return !value.isBool() || value.asBool();
    };
    view().setSoundOn(stored(device::SettingName::SOUND_ON));
    view().setMusicOn(stored(device::SettingName::MUSIC_ON));
    view().setVibrationOn(stored(device::SettingName::VIBRATION_ON));
    view().setLabels(locale_->getPhrase("popups.settings.media.sound"),
                     locale_->getPhrase("popups.settings.media.music"),
                     locale_->getPhrase("popups.settings.media.vibration"));
    // The event carries no value, so each switch listener asks the view for the state after the
    // flip.
    addViewListener(view(), SettingsMediaView::ON_TOGGLE_SOUND_CHANGE,
                    [this](events::Event&) { write(device::SettingName::SOUND_ON, view().soundOn()); });
    addViewListener(view(), SettingsMediaView::ON_TOGGLE_MUSIC_CHANGE,
                    [this](events::Event&) { write(device::SettingName::MUSIC_ON, view().musicOn()); });
    addViewListener(view(), SettingsMediaView::ON_TOGGLE_VIBRATION_CHANGE, [this](events::Event&) {
        write(device::SettingName::VIBRATION_ON, view().vibrationOn());
    });
    addViewListener(view(), SettingsMediaView::ON_LANGUAGE_LIST_CHANGE,
                    [this](events::Event&) { onLanguage(); });
}

// The one path by which this mediator stores a switch. The setting's name must match the one read
// in initialize(), or the switch would show a different value at the next showing.
void SettingsMediaViewMediator::write(const char* setting, bool value) {
    settings_->setSetting(setting, value);
}

// Handles a pick in the language list. It changes no locale itself and only passes the chosen code
// on.
void SettingsMediaViewMediator::onLanguage() {
    const auto* row = view().languagePicker().selectedItem().get<LanguageRow>();
    // Nothing happens when no language row is selected or when the current one is picked again:
    // with "en" active, choosing "en" leaves the popup open and sends no request.
    if (!row || row->locale == device_->currentLocaleCode()) {
        return;
    }
    // Copied before the popup is closed, because row points at data reached through the page's
    // picker, and the request below still needs the code afterwards.
    const std::string code = row->locale;
    // The popup is closed before the request goes out, so the language change does not start with
    // this page still open.
    popups_->closeByClass(theme::PopupClass::of<PopupSettingsView>());
    bus_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CHANGE_LANGUAGE,
                                                   locale::ChangeLanguageData{code});
}

}  // namespace qx::lobby
