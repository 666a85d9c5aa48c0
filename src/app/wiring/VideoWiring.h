#pragma once

#include <memory>

#include "platform/inject/Injector.h"

namespace qx::table {
class IHandFlowServices;
}

namespace qx::app {

// The live video of the run: the camera service (its kind the setting "media.camera";
// "test-pattern" on the desktop by default), the table's and the lobby's video services
// and the media calls (the token secret the setting "media.sharedSecret"), the video
// bans, warnings and complaints, the frame services every video avatar shares, the
// video commands and the complaint popup's mediator; also the table session's video
// and camera neighbours. Each service is made on its first request; those that talk to
// the game server need the media provider, there once the broker connection stands.
void mapVideoWiring(inject::Injector& injector);

// The hand flow's video calls, for the table session's hand-flow services to hand on:
// the first drawing of a video table prepares the table video service, and the check
// at a cash video table leaves the seat on a slow connection (the keep-alive's mean of
// the last three round trips above 1000 ms). Every other call goes to next.
std::shared_ptr<table::IHandFlowServices> videoHandFlowServices(
    inject::Injector& injector, std::shared_ptr<table::IHandFlowServices> next);

}  // namespace qx::app
