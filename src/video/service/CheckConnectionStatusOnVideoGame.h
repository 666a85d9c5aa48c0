#pragma once

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::video {

// The one-time check at the start of a cash video table where the own player sits:
// a mean keep-alive round trip above 1000 ms shows the sit warning and leaves the
// seat; a good one, or none yet, does nothing.
void checkConnectionStatusOnVideoGame(const table::PokerGameModelPtr& game, double meanRoundTripMs,
                                      theme::IPromptManager& prompts, const locale::ILocaleUtil& texts,
                                      IQXEventDispatcher& bus, logging::ILogger& log);

}  // namespace qx::video
