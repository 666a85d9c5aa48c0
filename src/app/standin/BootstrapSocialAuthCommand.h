/*
 * A step that overrides work() to make three calls in a fixed order: the local sign-in, the event
 * that announces it, then the step's completion.
 */
#pragma once

#include "app/base/ApplicationEvent.h"
#include "app/standin/SocialService.h"
#include "app/standin/StandInStep.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::app {

// Stand-in of the social sign-in step: the local test sign-in, then "social_complete_auth".
class BootstrapSocialAuthCommand final : public StandInStep {
public:
    explicit BootstrapSocialAuthCommand(inject::Injector& injector)
        : StandInStep(injector, "BootstrapSocialAuthCommand"),
          social_(injector.getInstance<SocialService>()),
          dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

protected:
    void work() override {
        // Comes before the event, so that listeners are not told of a sign-in that has yet to be
        // asked for.
        social_->signInLocal();
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::SOCIAL_COMPLETE_AUTH);
        // Kept last: no member is touched once completion is reported.
        dispatchComplete(true);
    }

private:
    std::shared_ptr<SocialService> social_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

}  // namespace qx::app
