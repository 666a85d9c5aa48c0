#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/view/settings/SettingsMediaView.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "theme/popups/BaseView.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::device {
class SettingsManager;
}
namespace qx::locale {
class IDeviceService;
class ILocaleUtil;
class Locale;
}  // namespace qx::locale
namespace qx::scene {
class Image;
class Quad;
}  // namespace qx::scene
namespace qx::theme {
class CustomPickerList;
class PopupManager;
}  // namespace qx::theme
namespace qx::ui {
class IAssetManager;
class Label;
class ToggleSwitch;
}  // namespace qx::ui

namespace qx::lobby {

// Reads the settings at every showing and writes each switch the moment it flips; a
// picked language closes the popup and asks for the change.
class SettingsMediaViewMediator final : public inject::ViewMediator<SettingsMediaView> {
public:
    explicit SettingsMediaViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void write(const char* setting, bool value);
    void onLanguage();

    std::shared_ptr<device::SettingsManager> settings_;
    std::shared_ptr<locale::IDeviceService> device_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<IQXEventDispatcher> bus_;
};

}  // namespace qx::lobby
