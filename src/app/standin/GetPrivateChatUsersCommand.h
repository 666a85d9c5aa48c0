/*
 * Only the name sets this step apart from other plain StandInStep classes; no users are fetched.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetPrivateChatUsersCommand final : public StandInStep {
public:
    explicit GetPrivateChatUsersCommand(inject::Injector& injector)
        : StandInStep(injector, "GetPrivateChatUsersCommand") {}
};

}  // namespace qx::app
