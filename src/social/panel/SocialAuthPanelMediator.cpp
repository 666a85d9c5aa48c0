/*
 * Listens for one tap at a time, passes its realm on as an application event, and listens again
 * after a cancel or an error.
 */
#include "social/panel/SocialAuthPanelMediator.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"

namespace qx::social {

void SocialAuthPanelMediator::initialize() {
    auto again = [this](events::Event&) { listenToTaps(); };
    addContextListener(ApplicationEvent::SOCIAL_CANCEL_AUTH, again);
    addContextListener(ApplicationEvent::SOCIAL_ERROR_AUTH, again);
    listenToTaps();
}

void SocialAuthPanelMediator::listenToTaps() {
    if (taps_.active()) {
        return;  // one tap, one request
    }
    taps_ =
        events::ScopedListener(view().events(), SocialAuthPanel::BUTTON_TRIGGERED, [this](events::Event& e) {
            const auto* tap = dataOf<SocialAuthPanelTap>(e);
            if (!tap) {
                return;
            }
            const std::string realm = tap->realm;
            // Dropped before the dispatch: if a cancel or error arrived during it, listenToTaps
            // would find the old listener still active, return early, and this reset would then
            // leave the panel deaf.
            taps_.reset();
            ApplicationEvent change(ApplicationEvent::ON_USER_SOCIAL_CHANGE, SocialChangeData{realm});
            dispatch(change);
        });
}

void SocialAuthPanelMediator::destroy() {
    taps_.reset();
}

}  // namespace qx::social
