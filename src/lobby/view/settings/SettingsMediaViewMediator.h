#pragma once

#include <memory>

#include "lobby/view/settings/SettingsMediaView.h"
#include "platform/inject/Mediator.h"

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
