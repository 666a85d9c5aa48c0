/*
 * Passes the title and the opener's texture to the screenshot popup; initialize reads the view's
 * data, so that must be set before.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "profile/view/screenshot/PopupScreenshotView.h"

namespace qx::profile {

class PopupScreenshotViewMediator final : public inject::ViewMediator<PopupScreenshotView> {
public:
    explicit PopupScreenshotViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<const ProfileServices> services_;
};

}  // namespace qx::profile
