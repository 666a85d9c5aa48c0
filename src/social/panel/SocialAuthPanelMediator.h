#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "social/panel/SocialAuthPanel.h"

namespace qx::social {

// Turns the panel's first tap into "on_user_social_change"; further taps are ignored
// until the sign-in is cancelled or fails.
class SocialAuthPanelMediator final : public inject::ViewMediator<SocialAuthPanel> {
public:
    using ViewMediator::ViewMediator;

    void initialize() override;
    void destroy() override;

private:
    void listenToTaps();

    events::ScopedListener taps_;
};

}  // namespace qx::social
