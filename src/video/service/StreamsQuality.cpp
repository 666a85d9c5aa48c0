/*
 * Adjusts playback by at most three streams per check, so a longer change spreads over several
 * checks, and keeps the prompt from repeating within one slow spell.
 */
#include "video/service/StreamsQuality.h"

namespace qx::video {

void StreamsQuality::onStatus() {
    bundle_.playStreams(STREAMS_PER_CHECK);
    warningShown_ = false;
}

void StreamsQuality::onWarning() {
    if (bundle_.playingStreamsCount() > 0 && !warningShown_) {
        warningShown_ = true;
        if (showPrompt_) {
            showPrompt_("prompt.videoConnectionWarning", "prompt_iconWarning");
        }
    }
    bundle_.stopStreams(false, STREAMS_PER_CHECK);
}

}  // namespace qx::video
