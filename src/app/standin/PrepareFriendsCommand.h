/*
 * An asynchronous step that loads no friends: it logs a warning and later completes with success.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class PrepareFriendsCommand final : public StandInStep {
public:
    explicit PrepareFriendsCommand(inject::Injector& injector)
        : StandInStep(injector, "PrepareFriendsCommand") {}
};

}  // namespace qx::app
