#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::app {

// Until the chat lands the signed-in user has no chat role (0): never staff.
class ChatUserService final : public StandInNeighbour<table::scene::IChatUserService> {
public:
    explicit ChatUserService(inject::Injector& injector) : StandInNeighbour(injector, "IChatUserService") {}
    int myUserChatRole() const override { return 0; }
};

}  // namespace qx::app
