#pragma once

#include "server/session/Neighbours.h"
#include "server/session/SessionListeners.h"

namespace qx::app {

// What the start-up starts once the broker connection is up: the session's parallel-launch,
// game-ban and technical-works listeners and the two video-ban services.
using server::IDestroySessionListener;
using server::IGameBanListener;
using server::ITechnicalWorksListener;
using server::IVideoBanService;
using server::IWarningVideoBanService;

}  // namespace qx::app
