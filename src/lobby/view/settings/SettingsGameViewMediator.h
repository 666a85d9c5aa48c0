#pragma once

#include <memory>

#include "lobby/view/settings/SettingsGameView.h"
#include "platform/inject/Mediator.h"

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
