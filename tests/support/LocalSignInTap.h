#pragma once

#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "social/model/SocialAuthType.h"

namespace qx::app::testing {

// The player of a test run: on each sign-in panel, a tap on the local test realm on
// the next turn of the loop. Both must outlive the run; the id takes the player away.
inline events::ListenerId tapLocalRealmOnEachPanel(QXEventDispatcher& dispatcher,
                                                   runtime::IRuntime& runtime) {
    return dispatcher.addEventListener(
        ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [&dispatcher, &runtime](events::Event&) {
            runtime.post([&dispatcher] {
                dispatcher.dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::ON_USER_SOCIAL_CHANGE,
                                                                    social::SocialChangeData{"LOCAL_MOBILE"});
            });
        });
}

}  // namespace qx::app::testing
