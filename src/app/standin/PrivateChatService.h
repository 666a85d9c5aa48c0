/*
 * Takes the session's private chat subscription and only logs it, so no chat listener is
 * registered from here.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"

namespace qx::app {

class PrivateChatService final : public StandInNeighbour<server::IPrivateChatService> {
public:
    explicit PrivateChatService(inject::Injector& injector)
        : StandInNeighbour(injector, "PrivateChatService") {}
    void subscribe() override { said(); }
};

}  // namespace qx::app
