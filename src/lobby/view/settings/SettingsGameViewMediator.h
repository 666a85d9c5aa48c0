#pragma once

#include <memory>
#include <string>

#include "lobby/view/settings/SettingsGameView.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "theme/popups/BaseView.h"

namespace qx::device {
class SettingsManager;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::ui {
class Label;
class ToggleSwitch;
}  // namespace qx::ui

namespace qx::lobby {

// Reads both settings at every showing, writes each switch at once and follows an
// outside change of "rebuy_on" while shown.
class SettingsGameViewMediator final : public inject::ViewMediator<SettingsGameView> {
public:
    explicit SettingsGameViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<device::SettingsManager> settings_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    bool writing_ = false;
};

}  // namespace qx::lobby
