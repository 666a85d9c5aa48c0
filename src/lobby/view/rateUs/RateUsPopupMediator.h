#pragma once

#include <memory>

#include "lobby/view/rateUs/RateUsPopup.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// Rate opens the store page and never asks again; the close button only closes; any
// closing with the box selected never asks again either.
class RateUsPopupMediator final : public inject::ViewMediator<RateUsPopup> {
public:
    explicit RateUsPopupMediator(inject::Injector& injector);
    void initialize() override;

private:
    void neverAgain();

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<device::IMobileStatusManager> status_;
    std::shared_ptr<device::SettingsManager> settings_;
    std::shared_ptr<RateUsData> data_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<locale::IDeviceService> device_;
    std::shared_ptr<LobbyAssets> assets_;
};

}  // namespace qx::lobby
