/*
 * Acts on a slow connection in three steps, a log line, a warning prompt and a leave event on the
 * bus, and returns at once when the measure is not slow.
 */
#include "video/service/CheckConnectionStatusOnVideoGame.h"

#include "table/model/events/TableEvents.h"
#include "video/service/LocalisedPrompt.h"
#include "video/service/StreamsBehaviourService.h"

namespace qx::video {

void checkConnectionStatusOnVideoGame(const table::PokerGameModelPtr& game, double meanRoundTripMs,
                                      theme::IPromptManager& prompts, const locale::ILocaleUtil& texts,
                                      IQXEventDispatcher& bus, logging::ILogger& log) {
    if (!StreamsBehaviourService::isSlow(meanRoundTripMs)) {
        return;  // NaN, no measure yet, is not slow either
    }
    log.warn("slow connection at a video table: {0} ms", meanRoundTripMs);
    showLocalisedPrompt(prompts, texts, "prompt.videoConnectionSitWarning", "prompt_iconWarning");
    // The function changes no game state itself; the event carries the game to those who listen on
    // the bus.
    bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_LEAVE_PLACE, game);
}

}  // namespace qx::video
